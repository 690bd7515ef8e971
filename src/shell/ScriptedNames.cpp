#include "shell/ScriptedNames.h"

#include <stdexcept>

#include "shell/RecordedChoices.h"
#include "shell/StoredChoices.h"

namespace {

// The options dialog's lines, each by its stored choice's name, taking what
// a "#choice" line of that name takes.
std::vector<std::pair<std::string, ScriptNames::ValueCheck>> DialogLines() {
  std::vector<std::pair<std::string, ScriptNames::ValueCheck>> lines;
  for (const StoredChoice& row : StoredChoiceTable())
    if (row.dialogLine)
      lines.emplace_back(row.value, [&row](const std::string& value) -> std::string {
        try {
          RecordedChoiceValue(row, value);
          return "";
        } catch (const std::invalid_argument& error) {
          return error.what();
        }
      });
  return lines;
}

}  // namespace

ScriptNames GameScriptNames() {
  return {{"GameStart", "GamePause", kGameExitItem, "OptionFullScreen", "OptionSound", "OptionShowFPS", "OptionPrefs", "TheZibboRure1",
           "VostrakPelliwick1"},
          {{"loading-cancel", "SpeedButton1"}, {"loading-label", "Label2"}},
          DialogLines()};
}
