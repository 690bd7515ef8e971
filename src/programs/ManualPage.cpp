/*
 * Writes the manual page as roff source, section by section, straight to the stream.
 * WriteManualPage fixes the order and writes the short sections itself; the helpers write those
 * built from tables, using the same lists as the --help text. Table entries pass through Roff,
 * while the prose typed here already carries its own roff escapes and is sent as it is.
 */
#include "programs/ManualPage.h"

#include <optional>

#include "programs/CommandLine.h"
#include "replay/ScriptVerbs.h"

namespace {

// Text made safe for roff: backslashes and hyphens escaped, and a line that
// would start with a control character kept as text.
std::string Roff(const std::string& text) {
  std::string out;
  // Goes character by character, so the backslashes it adds are not escaped again. "--scale"
  // becomes "\-\-scale", which roff sets as minus signs and not as typographic hyphens.
  for (char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  // The added \& prints nothing but moves the dot or apostrophe off the first column. Only the
  // start of the text is tested, so a text is expected to be a single line.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// Key and meaning in plain text. Table escapes both, so a roff escape typed here would show up on
// the page.
constexpr const char* kKeys[][2] = {
    {"arrows, H J K L, numeric pad 8 2 4 6", "steer the ship"},
    {"Z or Space", "fire; continue from the title and the scenes between levels"},
    {"F2", "back to the title (menu Game, Baslat)"},
    {"F3", "pause and resume (menu Game, Durdur); while watching a recording, pause the recording"},
    {"F4, Esc, Alt+Enter", "full screen or window (menu Options, Tam Ekran)"},
    {"Tab", "held while watching a recording: play it four times as fast"},
    {"1 to 4 (main row)", "start that level; 6, 7 and 8 jump to the scenes between levels, 0 to the ending"},
};

// Command and explanation. They are typed by hand, so they have to follow changes to the options
// and keep to ParseCommandLine's rules, such as a screenshot pass (120) below the --frames limit
// (600).
constexpr const char* kExamples[][2] = {
    {"zibbo-rure --window --scale 2", "Play in a window twice the game's size."},
    {"zibbo-rure --skip-loading --record played.txt", "Play, and keep what you did in played.txt."},
    {"zibbo-rure --replay played.txt --trace played.jsonl",
     "Watch it again in the game window, and write the trace of every frame; the two files make a bug report."},
    {"zibbo-rure --headless --replay played.txt",
     "Check without a window that the game still plays it the same: exit status 0, or 3 naming the first frame "
     "that differs."},
    {"zibbo-rure --headless --skip-loading --frames 600 --script play.txt --trace trace.jsonl --screenshot "
     "120:title.png",
     "Run a script for 600 passes without a window, with a trace and a screenshot of pass 120."},
};

// Ends its own line, so that what follows starts in the first column, where roff expects requests
// such as .TP.
void Section(std::ostream& out, const char* title) { out << ".SH " << title << '\n'; }

void Options(std::ostream& out) {
  Section(out, "OPTIONS");
  std::optional<CommandLineOption::Group> group;
  for (const CommandLineOption& option : CommandLineOptions()) {
    // Relies on the options of a group standing together in the list; a group split in two would
    // get its heading twice.
    if (option.group != group) {
      group = option.group;
      out << ".SS \"" << Roff(CommandLineGroupTitle(option.group)) << "\"\n";
    }
    // .TP takes the next line as the tag and what follows as the indented text, so name and
    // argument must share one line and the help must start another. \fB and \fI switch to bold and
    // italic, and \fR back to roman.
    out << ".TP\n\\fB" << Roff(option.name) << "\\fR";
    if (option.argument) out << " \\fI" << Roff(option.argument) << "\\fR";
    out << '\n' << Roff(option.help) << '\n';
  }
}

void Scripts(std::ostream& out) {
  Section(out, "SCRIPTS");
  // Not passed through Roff, which would escape the font marks and print them as text.
  out << "A script has one event per line; \\fB#\\fR starts a comment. PASS counts passes of the game "
               "window's message loop from its opening; each pass runs one frame, or waits one refresh while the "
               "game is paused or has lost the focus; a click counts the loading screen's steps instead. A "
               "malformed line stops the program before it starts, naming the file, the line and what is wrong.\n";
  for (const ScriptVerb& verb : ScriptVerbs())
    out << ".TP\n\\fB" << Roff(ScriptVerbUsage(verb)) << "\\fR\n" << Roff(std::string(verb.meaning)) << '\n';
  // .PP ends the indented entry before it, so this line starts at the normal margin.
  out << ".PP\nWhat the capitals stand for:\n";
  for (const ScriptArgumentHelp& argument : ScriptArgumentsHelp())
    out << ".TP\n\\fI" << Roff(argument.name) << "\\fR\n" << Roff(argument.values) << '\n';
  out << ".PP\nA recording made with \\fB\\-\\-record\\fR also holds the game's own check on comment lines: "
               "\\fB#display\\fR, the mode it was played in; \\fB#frames\\fR, a digest of every frame; \\fB#end\\fR, "
               "where the run ended and its state then.\n";
}

// A pointer to rows of two strings carries no array length, hence count. The lead is written
// unescaped, so it must already be valid roff; null leaves it out.
void Table(std::ostream& out, const char* title, const char* const (*rows)[2], std::size_t count, const char* lead) {
  Section(out, title);
  if (lead) out << lead << '\n';
  for (std::size_t i = 0; i < count; ++i) out << ".TP\n\\fB" << Roff(rows[i][0]) << "\\fR\n" << Roff(rows[i][1]) << '\n';
}

// The settings file and every value it may hold, from the table of stored
// choices.
void Files(std::ostream& out) {
  Section(out, "FILES");
  out << ".TP\n\\fI$XDG_CONFIG_HOME/zibbo\\-rure/settings\\fR\n"
         "The settings, a small text file the game writes atomically, holding what the player chose. Nothing is "
         "stored that the player did not change; a value missing keeps the first start's choice. Without "
         "\\fBXDG_CONFIG_HOME\\fR it is \\fI~/.config/zibbo\\-rure/settings\\fR. Its values:\n";
  for (const StoredValueHelp& value : StoredValuesHelp())
    out << ".TP\n\\fB" << Roff(value.where) << "\\fR\n" << Roff(value.meaning) << '\n';
}

}  // namespace

void WriteManualPage(std::ostream& out, const std::string& version, const std::string& date) {
  // A line starting with .\" is a roff comment. .TH has to come before the first section: it
  // supplies the page name, the manual section (6, games), the date, the version and the manual's
  // title for the header and footer.
  out << ".\\\" The manual page of zibbo-rure, written by zibbo-manual-page from the program's tables.\n"
            << ".TH ZIBBO\\-RURE 6 \"" << date << "\" \"zibbo\\-rure " << Roff(version) << "\" \"Games\"\n";
  Section(out, "NAME");
  // Tools such as apropos index this line, so it has to keep its form: the name, an escaped
  // hyphen, a short description.
  out << "zibbo\\-rure \\- a horizontally scrolling shoot\\-'em\\-up from the late 90s\n";
  Section(out, "SYNOPSIS");
  out << "\\fBzibbo\\-rure\\fR [\\fIOPTION\\fR]...\n";
  Section(out, "DESCRIPTION");
  // \(,c is roff's way to write a c with a cedilla.
  out << "\\fBThe Zibbo Rure\\fR is a single\\-player shoot\\-'em\\-up: a title, four street levels, each "
               "with its waves of enemies and a boss at its end, the scenes between them, game over and the "
               "ending. It plays frame for frame as the original did, at a steady 60 frames per second, full "
               "screen or in a crisp whole\\-number\\-scaled window, with gamepads and rumble.\n"
               ".PP\nWith no option the game opens on its loading screen, then on the title as you left it: the "
               "first time full screen with sound, in Turkish. The Options menu's \"Se\\(,cenekler...\" opens "
               "the options dialog: the display mode, force feedback, English or Turkish texts, the window's scale "
               "and the keys for each action. A headless mode runs the same game without a window or sound card on a virtual clock: the "
               "same script always gives the same run, trace and screenshots.\n";
  Options(out);
  Table(out, "KEYS", kKeys, std::size(kKeys),
        "These are the keys of a first start; the options dialog gives each action keys of the player's choice, and "
        "fire a pad button of its choice. A gamepad steers with its stick and fires with its first button; the "
        "machine gun rumbles where the pad can.");
  Scripts(out);
  Files(out);
  Section(out, "ENVIRONMENT");
  out << ".TP\n\\fBXDG_CONFIG_HOME\\fR\nWhere the settings folder is; \\fBHOME\\fR/.config when unset.\n"
               ".TP\n\\fBSDL_VIDEODRIVER\\fR, \\fBSDL_AUDIODRIVER\\fR\nSDL's choice of display and sound "
               "drivers; \\fBSDL_AUDIODRIVER=dummy\\fR runs silent where there is no sound card.\n"
               ".TP\n\\fBSDL_RENDER_DRIVER\\fR\nSDL's renderer, in place of the one the game picks.\n";
  Section(out, "EXIT STATUS");
  // These numbers are typed by hand and must follow the code: ExportAssets returns 1 on failure,
  // and HeadlessRun.h defines kFailed as 2 and kReplayDiffers as 3.
  out << "0 when the game ends normally; 1 when \\fB\\-\\-export\\-assets\\fR cannot write every file; 2 for a bad option, a malformed script or a file that cannot be "
               "read or written, named with its reason; 3 when \\fB\\-\\-verify\\fR or \\fB\\-\\-replay\\fR "
               "finds that a recording no longer plays the same.\n";
  Table(out, "EXAMPLES", kExamples, std::size(kExamples), nullptr);
}
