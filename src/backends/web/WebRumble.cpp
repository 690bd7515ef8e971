/*
 * Feeds effects into rumbling_ and sends its strongest mix to the pad; effects of type etNone are
 * ignored.
 */
#include "backends/web/WebRumble.h"

#include "backends/web/BrowserCalls.h"

void WebRumble::Start(const ForceFeedbackEffect& effect) {
  if (effect.EffectType == TEffectType::etNone) return;
  rumbling_.Start(effect);
  Apply();
}

void WebRumble::Stop(const ForceFeedbackEffect& effect) {
  if (effect.EffectType == TEffectType::etNone) return;
  // The motors are set again only when the mix reports true.
  if (rumbling_.Stop(effect)) Apply();
}

void WebRumble::Apply() const {
  const RumbleStrength strength = rumbling_.Strongest();
  browser::Rumble(strength.low, strength.high, strength.milliseconds);
}
