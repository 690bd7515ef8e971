/*
 * Builds the trace's JSON by hand, appending to one string in a fixed order of calls, so equal
 * states give equal text. TraceLine and DigestedState share AppendGameState and AppendSprites, so
 * a field added there changes the digested state as well as the trace. TraceWriter puts each
 * TraceLine on a line of its own, numbered by the pass callback at the moment of writing.
 */
#include "shell/TraceWriter.h"

#include <charconv>
#include <cstdio>

#include "core/PlayState.h"
#include "platform/TImageSprite.h"
#include "shell/MainForm.h"

namespace {

void AppendString(std::string& json, std::string_view text) {
  json += '"';
  // Unsigned, because where char is signed a byte from 0x80 up would be negative, fall below 0x20
  // and be escaped; this way UTF-8 text is copied unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '"': json += "\\\""; break;
      case '\\': json += "\\\\"; break;
      case '\n': json += "\\n"; break;
      case '\r': json += "\\r"; break;
      case '\t': json += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          json += escaped;
        } else {
          json += char(c);
        }
    }
  }
  json += '"';
}

// Positions print exactly and with a decimal point, so traces compare as text.
void AppendNumber(std::string& json, double value) {
  char text[40];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;  // shortest form that reads back exactly
  std::string s(text, end);
  // 3 prints as "3" and becomes "3.0", while 0.5 and 1e+30 stay as they are. The n catches "inf"
  // and "nan", which would otherwise gain a ".0" too.
  if (s.find_first_of(".en") == std::string::npos) s += ".0";
  json += s;
}

// Begins with a comma, so the object must already hold a member. The name goes in unescaped and
// must need no escaping.
void AppendField(std::string& json, const char* name, long long value) {
  json += ",\"";
  json += name;
  json += "\":";
  json += std::to_string(value);
}

void AppendSprite(std::string& json, const TSprite& sprite) {
  json += "{\"class\":";
  AppendString(json, sprite.ClassName());
  json += ",\"x\":";
  AppendNumber(json, sprite.X);
  json += ",\"y\":";
  AppendNumber(json, sprite.Y);
  AppendField(json, "z", sprite.Z());
  AppendField(json, "w", sprite.Width);
  AppendField(json, "h", sprite.Height);
  json += ",\"anim\":";
  // A sprite that is not a TImageSprite has no animation position and writes 0.0, so the field is
  // there for every sprite.
  const auto* image = dynamic_cast<const TImageSprite*>(&sprite);
  AppendNumber(json, image ? image->AnimPosition : 0.0);
  json += std::string(",\"visible\":") + (sprite.Visible ? "true" : "false");
  json += std::string(",\"collide\":") + (sprite.CanCollide ? "true" : "false");
  json += std::string(",\"dead\":") + (sprite.IsDead() ? "true" : "false");
  sprite.AppendTraceFields(json);
  json += '}';
}

// The game state after the scene, in the trace's order.
void AppendGameState(std::string& json, TMainForm& form) {
  AppendField(json, "level", Play.Level);
  AppendField(json, "level_frame", Play.LevelFrame);
  AppendField(json, "spawn_index", Play.SpawnIndex);
  AppendField(json, "score", Play.Score);
  AppendField(json, "lives", Play.Lives);
  AppendField(json, "weapon", Play.Weapon);
  AppendField(json, "god", Play.GodMode ? 1 : 0);
  AppendField(json, "input", static_cast<long long>(form.DXInput.States));
}

void AppendSprites(std::string& json, TMainForm& form) {
  json += ",\"sprites\":[";
  bool first = true;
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
  AppendField(json, "scene", Play.Scene);
  AppendField(json, "scene_time", form.SceneTime);
  AppendGameState(json, form);
  AppendField(json, "fps", form.DXTimer.FrameRate());
  // The first member of the nested object is written by hand, since AppendField would put a comma
  // straight after the brace.
  json += ",\"options\":{\"fullscreen\":" + std::to_string(form.OptionFullScreen->Checked ? 1 : 0);
  AppendField(json, "sound", form.OptionSound->Checked ? 1 : 0);
  AppendField(json, "show_fps", form.OptionShowFPS->Checked ? 1 : 0);
  AppendField(json, "pause", form.GamePause->Checked ? 1 : 0);
  json += "},\"caption\":";
  AppendString(json, form.Caption());
  json += ",\"events\":[";
  bool first = true;
  for (const std::string& event : form.Events().Take()) {
    if (!first) json += ',';
    first = false;
    AppendString(json, event);
  }
  json += "]";
  AppendSprites(json, form);
  json += '}';
  return json;
}

// Never touches form.Events(), so the frame's events are left for TraceLine.
std::string DigestedState(TMainForm& form) {
  std::string json = "{\"scene\":" + std::to_string(Play.Scene);
  AppendGameState(json, form);
  AppendSprites(json, form);
  json += '}';
  return json;
}

// Opening empties a file that already exists. A failure to open does not throw by default; Good()
// tells of it.
TraceWriter::TraceWriter(const std::string& path, std::function<int()> pass) : out_(path), pass_(std::move(pass)) {}

void TraceWriter::WriteFrame(TMainForm& form) { out_ << TraceLine(form, pass_()) << '\n'; }
