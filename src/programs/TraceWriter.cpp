/*
 * Turns the running game into JSON text, in a full form for the trace and a narrower one for
 * replay digests. TraceLine and DigestedState share the helpers for play state, input and sprites,
 * so a change to a key, a number's format or the order there alters the digests too, and
 * recordings made before it stop matching. What must stay out of the digest belongs in TraceLine
 * itself.
 */
#include "programs/TraceWriter.h"

#include <optional>
#include <string_view>

#include "components/TImageSprite.h"
#include "core/PlayStateFields.h"
#include "programs/ShortestNumber.h"
#include "shell/MainForm.h"
#include "text/JsonString.h"

namespace {

// Positions print exactly and with a decimal point, so traces compare as text.
void AppendNumber(std::string& json, double value) {
  std::string s = ShortestNumber(value);
  // The n catches inf and nan, the e an exponent: 3 becomes 3.0, while 0.5 and 1e+20 stay as they
  // are.
  if (s.find_first_of(".en") == std::string::npos) s += ".0";
  json += s;
}

// Starts with a comma, so a member must already stand before it or the caller must strip the
// comma. The name goes in unescaped.
void AppendField(std::string& json, std::string_view name, long long value) {
  json += ",\"";
  json += name;
  json += "\":";
  json += std::to_string(value);
}

void AppendSprite(std::string& json, const TSprite& sprite) {
  json += "{\"class\":";
  AppendJsonString(json, sprite.ClassName());
  json += ",\"x\":";
  AppendNumber(json, sprite.X);
  json += ",\"y\":";
  AppendNumber(json, sprite.Y);
  AppendField(json, "z", sprite.Z());
  AppendField(json, "w", sprite.Width);
  AppendField(json, "h", sprite.Height);
  json += ",\"anim\":";
  // A sprite that is no image gets 0.0, so the key is present for every sprite.
  const auto* image = dynamic_cast<const TImageSprite*>(&sprite);
  AppendNumber(json, image ? image->AnimPosition : 0.0);
  json += std::string(",\"visible\":") + (sprite.Visible ? "true" : "false");
  json += std::string(",\"collide\":") + (sprite.CanCollide ? "true" : "false");
  json += std::string(",\"dead\":") + (sprite.IsDead() ? "true" : "false");
  sprite.AppendTraceFields(json);
  json += '}';
}

// The play state whole, as its table gives it, then the input. The scene
// clock, which is not play, follows the scene it counts when it is given.
void AppendPlayAndInput(std::string& json, TMainForm& form, std::optional<std::uint32_t> sceneTime) {
  ForEachPlayField(Play, [&](std::string_view name, const auto& field, Recorded recorded) {
    // Fields marked Never reach neither the trace nor the digest.
    if (recorded == Recorded::Never) return;
    AppendField(json, name, static_cast<long long>(field));
    if (sceneTime && name == "scene") AppendField(json, "scene_time", *sceneTime);
  });
  AppendField(json, "input", static_cast<long long>(form.DXInput.States));
}

void AppendSprites(std::string& json, TMainForm& form) {
  json += ",\"sprites\":[";
  bool first = true;
  // Sprites keep the engine's order, so the same sprites in another order give a different digest.
  for (const TSprite* sprite : form.SpriteEngine.Sprites()) {
    if (!first) json += ',';
    first = false;
    AppendSprite(json, *sprite);
  }
  json += ']';
}

}  // namespace

std::string TraceLine(TMainForm& form, int pass) {
  std::string json = "{\"frame\":" + std::to_string(pass);
  AppendField(json, "tick", form.SystemClock().TickCount());
  AppendPlayAndInput(json, form, form.Services().SceneClock());
  AppendField(json, "fps", form.DXTimer.FrameRate());
  // The first option is written by hand, because AppendField would put a comma right after the
  // brace.
  json += ",\"options\":{\"fullscreen\":" + std::to_string(form.OptionFullScreen->Checked ? 1 : 0);
  AppendField(json, "sound", form.OptionSound->Checked ? 1 : 0);
  AppendField(json, "show_fps", form.OptionShowFPS->Checked ? 1 : 0);
  AppendField(json, "pause", form.GamePause->Checked ? 1 : 0);
  json += "},\"caption\":";
  AppendJsonString(json, form.Caption());
  json += ",\"events\":[";
  bool first = true;
  for (const std::string& event : form.Events().Take()) {
    if (!first) json += ',';
    first = false;
    AppendJsonString(json, event);
  }
  json += "]";
  AppendSprites(json, form);
  json += '}';
  return json;
}

std::string DigestedState(TMainForm& form) {
  std::string fields;
  AppendPlayAndInput(fields, form, std::nullopt);
  AppendSprites(fields, form);
  // The input field is always appended, so there is a leading comma to drop even if no play field
  // is recorded.
  return "{" + fields.substr(1) + "}";  // without the first field's comma
}

TraceWriter::TraceWriter(const std::string& path, std::function<int()> pass) : out_(path), pass_(std::move(pass)) {}

bool TraceWriter::WriteFrame(TMainForm& form) {
  // The pass is asked for at each write, so it is the one this frame runs in.
  out_ << TraceLine(form, pass_()) << '\n';
  return !out_.Failed();
}
