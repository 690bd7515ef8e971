#include "programs/ReplayVerifier.h"

#include "core/PlayState.h"
#include "programs/TraceWriter.h"
#include "shell/MainForm.h"

std::uint32_t FrameDigest(TMainForm& form) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : DigestedState(form)) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

std::string StateInWords(const PlayState& play) {
  return "scene=" + std::to_string(int(play.Scene)) + " level=" + std::to_string(play.Level) +
         " score=" + std::to_string(play.Score) + " lives=" + std::to_string(play.Lives);
}

ReplayVerifier::Verdict ReplayVerifier::Frame(int pass, TMainForm& form) {
  if (!failure_.empty()) return Verdict::Differs;
  const std::string where = " (the replay: " + StateInWords(Play) + ", level frame " +
                            std::to_string(Play.LevelFrame) + ")";
  if (const int missed = MissedFrameBefore(pass); missed >= 0)
    return Differs("first differing frame: pass " + std::to_string(missed) +
                   ", where the recorded run drew a frame and the replay none" + where);
  if (pass > checks_.lastPass && !checks_.endPass && checks_.lastPass >= 0) return Verdict::RecordingOver;
  const FrameRun* recorded = checks_.RunAt(pass);
  if (pass > checks_.lastPass)
    return Differs("the replay goes on at pass " + std::to_string(pass) + ", after the recorded run ended" + where);
  if (!recorded || !recorded->digest)
    return Differs("first differing frame: pass " + std::to_string(pass) +
                   ", where the replay drew a frame and the recorded run none" + where);
  if (*recorded->digest != FrameDigest(form))
    return Differs("first differing frame: pass " + std::to_string(pass) + where);
  lastPass_ = pass;
  lastState_ = StateInWords(Play);
  ++framesChecked_;
  return Verdict::Same;
}

bool ReplayVerifier::Finish(int endPass) {
  if (!failure_.empty()) return false;
  // A recording without its end line was cut short (its program was
  // killed): what it has must all have been replayed, and no more.
  if (const int missed = MissedFrameBefore(checks_.EndPass()); missed >= 0) {
    Differs("first differing frame: pass " + std::to_string(missed) + ", which the replay never reached");
    return false;
  }
  if (checks_.endPass && (endPass != *checks_.endPass || lastState_ != checks_.endState)) {
    Differs("the recorded run ended at pass " + std::to_string(*checks_.endPass) + " with " + checks_.endState +
            ", the replay at pass " + std::to_string(endPass) + " with " + lastState_);
    return false;
  }
  return true;
}

ReplayVerifier::Verdict ReplayVerifier::Differs(std::string failure) {
  failure_ = std::move(failure);
  return Verdict::Differs;
}

int ReplayVerifier::MissedFrameBefore(int pass) const { return checks_.FirstFrameBetween(lastPass_ + 1, pass); }
