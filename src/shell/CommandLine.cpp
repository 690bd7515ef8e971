/*
 * Turns the argument list into a CommandLine, settles that against the player's stored choices and
 * builds the help text. ParseCommandLine walks the arguments once, throws CommandLineError at the
 * first it cannot use, and checks which options go together only after the walk, so their order
 * does not matter. ResolveOptions then fills a GameOptions: a scale or language from the command
 * line goes before a stored one, and a default fills in where neither is given.
 */
#include "shell/CommandLine.h"

#include <charconv>

#include "platform/ScriptVerbs.h"
#include "shell/ScriptedNames.h"

namespace {

int ParseCount(const std::string& option, const std::string& text, int minimum, int maximum) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: from_chars skips no blanks and takes no plus sign, so
  // "60" passes while "60x", " 60" and an empty text throw. A number too large for int sets error
  // and ends in the same message.
  if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
    throw CommandLineError(option + " takes a whole number from " + std::to_string(minimum) + " to " +
                           std::to_string(maximum) + ", not '" + text + "'");
  return value;
}

// Names after a heading, comma-separated, wrapped under the help's column.
std::string Listed(const std::string& heading, const std::vector<std::string>& names) {
  constexpr std::size_t kWidth = 100;
  // 23 blanks reach the column where the help's option descriptions begin.
  const std::string indent(23, ' ');
  std::string text, line = indent + heading;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string word = " " + names[i] + (i + 1 < names.size() ? "," : "");
    // The comma counts towards the width, and a name is never split, so one too long for a line
    // overruns it. A continued line starts with 24 blanks and the word brings one more.
    if (line.size() + word.size() > kWidth) {
      text += line + "\n";
      line = indent + " ";
    }
    line += word;
  }
  // The last line is still pending here; with no names it is the heading alone.
  return text + line + "\n";
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Moves i on to the value, so the loop does not read it as an option. The next argument is
    // taken whatever it looks like: "--script --trace" makes "--trace" the script's path. The
    // reference option stays on the option itself, so messages name it and not the value.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw CommandLineError(option + " needs a value");
      return arguments[++i];
    };
    if (option == "--headless") line.headless = true;
    else if (option == "--help" || option == "-h") line.help = true;
    else if (option == "--version") line.version = true;
    else if (option == "--window") line.game.startWindowed = true;
    else if (option == "--no-sound") line.game.noSound = true;
    else if (option == "--skip-loading") line.game.skipLoading = true;
    else if (option == "--soften-flashes") line.game.softenFlashes = true;
    else if (option == "--script") line.scriptPath = value();
    else if (option == "--trace") line.tracePath = value();
    else if (option == "--record") line.recordPath = value();
    else if (option == "--verify") line.verify = true;
    else if (option == "--export-assets") line.exportDir = value();
    else if (option == "--web-address") line.game.webAddress = value();
    else if (option == "--frames") line.frames = ParseCount(option, value(), 0, 100000000);
    else if (option == "--scale") line.scale = ParseCount(option, value(), 1, kLargestScale);
    else if (option == "--language") {
      const std::string& code = value();
      line.language = LanguageNamed(code);
      // An unknown code must stop here, since an empty language means that the option was not
      // given and would quietly fall back to the stored one.
      if (!line.language) throw CommandLineError("--language takes tr or en, not '" + code + "'");
    }
    else if (option == "--fps") line.fps = ParseCount(option, value(), 1, 1000);
    else if (option == "--screenshot") {
      const std::string& shot = value();
      const auto colon = shot.find(':');
      // The first colon splits, so the path may hold more of them: "120:a:b.png" is pass 120 and
      // path "a:b.png". An empty path is refused here, an empty pass number by ParseCount. Each
      // use of the option adds one more screenshot.
      if (colon == std::string::npos || colon + 1 >= shot.size())
        throw CommandLineError("--screenshot takes PASS:FILE.png, not '" + shot + "'");
      line.screenshots.emplace_back(ParseCount(option, shot.substr(0, colon), 0, 100000000), shot.substr(colon + 1));
    } else {
      throw CommandLineError("unknown option '" + option + "' (see --help)");
    }
  }
  // Has to wait for the end of the loop, since --headless may come after the options that need it.
  // --trace, --record and --frames are accepted without it.
  if (!line.headless && (!line.scriptPath.empty() || !line.screenshots.empty() || line.verify))
    throw CommandLineError("--script, --screenshot and --verify go with --headless");
  if (line.verify && line.scriptPath.empty()) throw CommandLineError("--verify needs the --script it checks");
  return line;
}

GameOptions ResolveOptions(const CommandLine& line, const StoredChoices& stored) {
  // The copy carries over what no line below sets, such as skipLoading and webAddress.
  GameOptions game = line.game;
  // A choice that was never stored does not equal false, so it leaves full screen on; the same
  // goes for sound below. The command line can only switch these two off, not back on against a
  // stored choice.
  game.startWindowed = line.game.startWindowed || stored.fullScreen == false;
  game.noSound = line.game.noSound || stored.sound == false;
  game.showFps = stored.showFps.value_or(false);
  game.forceFeedback = stored.forceFeedback.value_or(true);
  // With --scale 3 and a stored 2 the run gets 3; without the option 2, and with neither 1.
  game.scale = line.scale.value_or(stored.scale.value_or(1));
  game.language = line.language.value_or(stored.language.value_or(Language::Turkish));
  game.controls = stored.controls;
  game.settingsProblems = stored.problems;
  return game;
}

std::string CommandLineHelp() {
  const ScriptNames names = GameScriptNames();
  std::vector<std::string> controls;
  // Listed takes plain words, so only the first half of each pair is kept.
  for (const auto& [word, control] : names.controls) controls.push_back(word);
  return std::string() +
      "Usage: zibbo-rure [OPTION]...\n"
      "The Zibbo Rure: clear the street of zibbos, four levels and their bosses.\n"
      "With no option the game opens on its loading screen, then as you left it: the first time in\n"
      "full screen with sound, in Turkish. Options > Seçenekler... holds the rest, controls included.\n"
      "\n"
      "  --window             start in a window this time (F4, Esc or Alt+Enter toggle, and the game\n"
      "                       remembers the mode you leave it in)\n"
      "  --scale N            enlarge the window by a whole factor N this time (1 to 16; at most what\n"
      "                       fits the screen; Options > Seçenekler... stores one)\n"
      "  --language tr|en     the game's texts in Turkish (as it was written) or English, this time\n"
      "  --fps N              frames per second (default 60, the speed the game was made for)\n"
      "  --no-sound           start with sound switched off this time\n"
      "  --skip-loading       go straight to the game window\n"
      "  --soften-flashes     flashes and fades go at most half-way to their colour, for players\n"
      "                       sensitive to flashing light (stored: \"SoftenFlashes\"=dword:1)\n"
      "  --web-address URL    the page that \"Visit Vostrak Web!\" opens\n"
      "  --record FILE        write what the player does as a script for --headless, with a digest of\n"
      "                       every frame and the state at the end (in a headless run too)\n"
      "  --export-assets DIR  write every picture (.bmp) and sound (.wav), and a contact sheet, to DIR\n"
      "\n"
      "Headless runs (no window, no sound card, a virtual clock; the same script gives the same run):\n"
      "  --headless           run without a window\n"
      "  --script FILE        input events, one per line, at the start of game pass PASS:\n" +
      ScriptVerbsHelp("                         ") +
      "                       KEY: A-Z, 0-9, Space, Enter, Esc, Up, Down, Left, Right, F1-F12, Num0-Num9\n" +
      Listed("ITEM:", names.menuItems) + Listed("CONTROL:", controls) +
      "  --frames N           end after N passes of the game window\n"
      "  --trace FILE         write one JSON line per frame\n"
      "  --screenshot N:FILE  save the screen after pass N as a PNG (repeatable)\n"
      "  --verify             check the replay of a recorded --script against its digests, in the\n"
      "                       display mode it was recorded in; exit 3 naming the first frame that\n"
      "                       differs\n"
      "\n"
      "  --help               show this text\n"
      "  --version            show the version\n";
}
