#include "shell/ScriptedNames.h"

ScriptNames GameScriptNames() {
  return {{"GameStart", "GamePause", kGameExitItem, "OptionFullScreen", "OptionSound", "OptionShowFPS", "OptionPrefs", "TheZibboRure1",
           "VostrakPelliwick1"},
          {{"loading-cancel", "SpeedButton1"}, {"loading-label", "Label2"}}};
}
