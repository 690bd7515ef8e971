#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The game's own check of a recorded script, kept in the script file on
// comment lines that only this reader looks at:
//
//   #display window                   the run started in a window ("fullscreen" otherwise)
//   #choice Fire X Space              a stored choice the run played with, as the settings
//                                     file spells it: the rest of the line
//   #frames 120 1f2e3d4c 1f2e3d4c*3 - a digest per pass from pass 120 on: "*N" repeats
//                                     one N times, "-" is a pass that ran no frame
//   #end 5310 scene=10 level=4 score=76000 lives=2
//                                     the pass the run ended at, and the state after
//                                     its last frame
//
// A digest covers only what replays identically on every backend, so a run
// recorded in the real window checks a headless replay frame by frame.
//
// Each pass is claimed once: lines that cover a pass twice, or a pass at or
// after the end line's, contradict each other and the file is refused.
struct FrameRun {
  int length = 1;
  std::optional<std::uint32_t> digest;  // none: the passes ran no frame
  int line = 0;                         // the line of the file that claims the passes
};

// One "#choice" line; what its name and value mean is the game's to say.
struct RecordedChoice {
  int line = 0;
  std::string name;
  std::string value;
};

struct ReplayChecks {
  bool windowed = false;
  std::vector<RecordedChoice> choices;  // in the order of their lines, each name once
  std::map<int, FrameRun> runs;  // first pass -> the run of alike passes from there; none overlap
  int lastPass = -1;             // the last pass the #frames lines cover
  std::optional<int> endPass;
  std::string endState;

  // The pass the recorded run ended at; for a recording cut short (no end
  // line), the pass after the last one its frames cover.
  int EndPass() const { return endPass ? *endPass : lastPass + 1; }
  // The run that claims the pass, or nullptr when no line does.
  const FrameRun* RunAt(int pass) const;
  // The first pass from `from` to before `to` that the recorded run drew a
  // frame in; -1 when there is none.
  int FirstFrameBetween(int from, int to) const;
};

// Reads the check lines of a script's text; a malformed or contradictory
// one raises ScriptError naming the file, the line and what is wrong.
ReplayChecks ParseReplayChecks(const std::string& text, const std::string& fileName);

// Writes the check lines as a run goes, a line per sixteen entries.
class ReplayCheckWriter {
 public:
  explicit ReplayCheckWriter(std::ostream& out) : out_(&out) {}
  void Display(bool windowed);
  // value: one that a line holds as it is, without control bytes or
  // spaces at either end.
  void Choice(const std::string& name, const std::string& value);
  // The digest of the frame a pass ran, or none for a pass without a frame.
  // Passes come in order; a gap starts a new line at the pass given.
  void Pass(int pass, std::optional<std::uint32_t> digest);
  void End(int pass, const std::string& state);
  // The lines End would write now, with the passes still being gathered,
  // for a copy of the recording so far that a replay takes whole; the
  // recording itself goes on as it was.
  std::string Ending(int pass, const std::string& state) const;

 private:
  void CloseRun();
  void Flush();

  std::ostream* out_;
  int linePass_ = 0;  // the first pass of the line being gathered
  std::string entries_;
  int entryCount_ = 0;
  std::optional<std::uint32_t> run_;  // the entry being repeated, none for "-"
  int runStart_ = 0;
  int runLength_ = 0;
};
