#include "shell/RecordedChoices.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "files/FileText.h"
#include "platform/ComponentError.h"
#include "replay/Script.h"

namespace {

// The stored value of a row read when used, or none when there is none the
// game can use.
std::optional<ChoiceValue> StoredNow(const SettingsStore& store, const StoredChoice& row) {
  if (!store) return std::nullopt;
  try {
    TRegistry settings = store();
    if (settings.OpenKey(row.key, false)) return ReadStoredChoice(settings, row);
  } catch (const ComponentError&) {
  } catch (const std::invalid_argument&) {
  }
  return std::nullopt;
}

// Whether a recording's line holds the text as it is: not empty, no control
// byte, no space at either end.
bool FitsOnALine(const std::string& text) {
  if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

ChoiceValue InPlay(const GameOptions& game, const StoredChoice& row) {
  ChoiceValue value = row.now(game);
  // A row read when used keeps only the command line's value in the run,
  // empty when it gave none.
  if (!row.readWhenUsed || !ChoiceText(row, value).empty()) return value;
  return StoredNow(game.settings, row).value_or(DefaultChoice(row));
}

const StoredChoice& RecordedRow(const RecordedChoice& line) {
  for (const StoredChoice& row : StoredChoiceTable())
    if (row.recorded && line.name == row.value) return row;
  std::string names;
  for (const StoredChoice& row : StoredChoiceTable())
    if (row.recorded) names += std::string(names.empty() ? "" : ", ") + row.value;
  throw std::invalid_argument("is no choice a recording carries (they are " + names + ")");
}

}  // namespace

ChoiceValue RecordedChoiceValue(const StoredChoice& row, const std::string& text) {
  if (row.type == StoredChoice::Type::Flag && text != "0" && text != "1")
    throw std::invalid_argument("takes 0 or 1, not " + Quoted(text));
  return ParseChoiceArgument(row, text);
}

std::vector<RecordedChoice> ChoicesToRecord(const GameOptions& game) {
  std::vector<RecordedChoice> lines;
  for (const StoredChoice& row : StoredChoiceTable())
    if (row.recorded) {
      // Only a text can hold what a line cannot, and such a text is no web
      // address the game would use: it plays as the default does.
      const std::string text = ChoiceText(row, InPlay(game, row));
      lines.push_back({0, row.value, FitsOnALine(text) ? text : row.byDefault});
    }
  return lines;
}

SettingsStore ReplaySettings(const std::vector<RecordedChoice>& choices, const std::string& fileName) {
  auto text = std::make_shared<std::string>();
  SettingsStore store = [text, name = "the settings of the replay of " + fileName] { return TRegistry(name, text); };
  for (const RecordedChoice& line : choices) {
    try {
      const StoredChoice& row = RecordedRow(line);
      StoreChoice(store, row, RecordedChoiceValue(row, line.value));
    } catch (const std::invalid_argument& error) {
      throw ScriptError(fileName + ":" + std::to_string(line.line) + ": '#choice " +
                        Printable(line.name + " " + line.value) + "': " + Printable(error.what()));
    }
  }
  return store;
}
