#pragma once
#include <cstdint>
#include <string>

#include "core/PlayState.h"
#include "replay/ReplayChecks.h"

class TMainForm;

// A frame's digest for the checks of a recorded script: FNV-1a over its
// DigestedState, so only what plays out the same on every backend counts.
std::uint32_t FrameDigest(TMainForm& form);
// The state the end line of a recording names, in words.
std::string StateInWords(const PlayState& play);

// Replays a recorded script against its checks, frame by frame. The first
// frame that differs from the recording, or a frame that one run drew and
// the other did not, ends the verdict there, naming the pass.
class ReplayVerifier {
 public:
  enum class Verdict { Same, RecordingOver, Differs };

  // fps: the game's frame rate, at which passes come.
  ReplayVerifier(ReplayChecks checks, int fps) : checks_(std::move(checks)), fps_(fps) {}

  // After each frame of the replay, run in that pass. RecordingOver: the
  // recording has no end line and no more frames, so the replay stops here.
  Verdict Frame(int pass, TMainForm& form);
  // After the replay ended at that pass: true when it played as recorded.
  bool Finish(int endPass);
  // What went wrong, in technical detail: the pass, the scene, the state.
  const std::string& Failure() const { return failure_; }
  // The same in a player's words: "your recording parts from the game 0:25
  // into level 1", timed from when the replay came there.
  const std::string& Parting() const { return parting_; }
  int FramesChecked() const { return framesChecked_; }

 private:
  // The replay parts from the recording at that pass.
  Verdict Differs(int pass, std::string failure);
  // The first frame of the recording, after the last one compared and before
  // that pass, that the replay did not draw; -1 when there is none.
  int MissedFrameBefore(int pass) const;

  ReplayChecks checks_;
  int fps_;
  int lastPass_ = -1;
  // Where the replay was at the last frame that played as recorded, in
  // words, and the pass it came there.
  std::string place_;
  int placeSince_ = 0;
  std::string parting_;
  int framesChecked_ = 0;
  std::string lastState_;
  std::string failure_;
};
