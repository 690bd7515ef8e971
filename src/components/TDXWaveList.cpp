/*
 * Plays named sounds on voices kept per item. The prepared handle and the voices are dropped once
 * the output's generation has moved on, so Play and Stop call Forget before they touch either.
 */
#include "components/TDXWaveList.h"

#include "platform/ComponentError.h"
#include "text/TextCase.h"

void TWaveCollectionItem::Forget(TDXSound& sound) {
  // Releasing the output drops every sound and voice it had.
  if (generation_ != sound.Generation()) {
    voices_.clear();
    handle_ = -1;
    generation_ = sound.Generation();
  }
}

void TWaveCollectionItem::Play(TDXSound& sound, Clock& clock, bool wait) {
  if (!sound.Initialized()) return;
  Forget(sound);
  AudioOut& out = sound.Output();
  // Prepared on the first play, and again after a reopening, since Forget resets the handle to -1.
  if (handle_ < 0) handle_ = out.Prepare(Wave);
  if (Looped) {
    if (voices_.empty()) voices_.push_back(out.NewVoice());
    out.Stop(voices_.front());
    out.Play(voices_.front(), handle_, true);
    // Returning here skips the wait, which a looping voice would not end by itself.
    return;
  }
  AudioOut::Voice voice = -1;
  for (AudioOut::Voice v : voices_)
    if (!out.Playing(v)) {
      voice = v;
      break;
    }
  if (voice < 0) {
    voice = out.NewVoice();
    voices_.push_back(voice);
  }
  out.Play(voice, handle_, false);
  // The wait also ends when the output is released meanwhile.
  if (wait)
    while (sound.Initialized() && out.Playing(voice)) clock.Sleep(10);
}

void TWaveCollectionItem::Stop(TDXSound& sound) {
  if (!sound.Initialized()) return;
  Forget(sound);
  for (AudioOut::Voice v : voices_) sound.Output().Stop(v);
}

TWaveCollectionItem& TDXWaveList::Find(std::string_view name) {
  for (auto& item : Items)
    if (EqualsIgnoringCase(item.Name, name)) return item;
  throw ComponentError("Wave '" + std::string(name) + "' not found");
}
