/*
 * Compares a replay with its recording, frame by frame and once more at the end. Frame checks that
 * a frame was due at this pass and that its digest matches, then notes the pass, place and state
 * as the last agreed ones. Finish looks for recorded frames never reached and compares the end.
 * The first difference is kept and decides every later answer.
 */
#include "programs/ReplayVerifier.h"

#include <algorithm>

#include "core/PlayState.h"
#include "programs/TraceWriter.h"
#include "shell/MainForm.h"

namespace {

// Where a player is in the game, as they would say it after "into".
std::string PlaceInWords(const PlayState& play) {
  switch (play.Scene) {
    case SceneId::Title: return "the title";
    case SceneId::Level1:
    case SceneId::Level2:
    case SceneId::Level3:
    case SceneId::Level4: return "level " + std::to_string(play.Level);
    case SceneId::GameOver: return "game over";
    case SceneId::EnteringLevel2: return "the scene before level 2";
    case SceneId::EnteringLevel3: return "the scene before level 3";
    case SceneId::EnteringLevel4: return "the scene before level 4";
    case SceneId::GameEnd: return "the ending";
    // Leaves the switch for the text below, which also serves any value outside the enum.
    case SceneId::None: break;
  }
  return "the game's start";
}

// A time as a player reads it: minutes and seconds, "0:25".
std::string MinutesAndSeconds(int seconds) {
  // The zero keeps two digits: 65 seconds give "1:05".
  const int rest = seconds % 60;
  return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

}  // namespace

// This is 32-bit FNV-1a: each byte is mixed in before the multiplication. Digests are compared
// with recorded ones, so a change to the constants, the order or the digested text makes existing
// recordings differ.
std::uint32_t FrameDigest(TMainForm& form) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : DigestedState(form)) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

std::string StateInWords(const PlayState& play) {
  // Finish compares this text with the recording's end state, so its wording is part of the format
  // and not just a message.
  return "scene=" + std::to_string(int(play.Scene)) + " level=" + std::to_string(play.Level) +
         " score=" + std::to_string(play.Score) + " lives=" + std::to_string(play.Lives);
}

ReplayVerifier::Verdict ReplayVerifier::Frame(int pass, TMainForm& form) {
  if (!failure_.empty()) return Verdict::Differs;
  const std::string where = " (the replay: " + StateInWords(Play) + ", level frame " +
                            std::to_string(Play.LevelFrame) + ")";
  if (const int missed = MissedFrameBefore(pass); missed >= 0)
    return Differs(missed, "first differing frame: pass " + std::to_string(missed) +
                               ", where the recorded run drew a frame and the replay none" + where);
  // A recording without an end pass simply stops, so playing past its last frame is no difference.
  // With an end pass, the same situation fails below.
  if (pass > checks_.lastPass && !checks_.endPass && checks_.lastPass >= 0) return Verdict::RecordingOver;
  const FrameRun* recorded = checks_.RunAt(pass);
  if (pass > checks_.lastPass)
    return Differs(pass,
                   "the replay goes on at pass " + std::to_string(pass) + ", after the recorded run ended" + where);
  if (!recorded || !recorded->digest)
    return Differs(pass, "first differing frame: pass " + std::to_string(pass) +
                             ", where the replay drew a frame and the recorded run none" + where);
  if (*recorded->digest != FrameDigest(form))
    return Differs(pass, "first differing frame: pass " + std::to_string(pass) + where);
  // Reached only by a matching frame, so the notes below describe the last point where both runs
  // agreed.
  lastPass_ = pass;
  if (std::string place = PlaceInWords(Play); place != place_) {
    place_ = std::move(place);
    placeSince_ = pass;
  }
  lastState_ = StateInWords(Play);
  ++framesChecked_;
  return Verdict::Same;
}

bool ReplayVerifier::Finish(int endPass) {
  if (!failure_.empty()) return false;
  // A recording without its end line was cut short (its program was
  // killed): what it has must all have been replayed, and no more.
  if (const int missed = MissedFrameBefore(checks_.EndPass()); missed >= 0) {
    Differs(missed, "first differing frame: pass " + std::to_string(missed) + ", which the replay never reached");
    return false;
  }
  // Both the pass and the state must match; a recording without an end pass has neither to
  // compare.
  if (checks_.endPass && (endPass != *checks_.endPass || lastState_ != checks_.endState)) {
    Differs(std::min(endPass, *checks_.endPass), "the recorded run ended at pass " +
                                                     std::to_string(*checks_.endPass) + " with " + checks_.endState +
                                                     ", the replay at pass " + std::to_string(endPass) + " with " +
                                                     lastState_);
    return false;
  }
  return true;
}

ReplayVerifier::Verdict ReplayVerifier::Differs(int pass, std::string failure) {
  failure_ = std::move(failure);
  // Parted before any frame played the same: from the start, where the
  // replay is.
  if (place_.empty()) place_ = PlaceInWords(Play);
  // Counts from the pass where the current place began: pass 1700 in a level entered at 200, at 60
  // frames per second, gives 1500 / 60 = 25, so "0:25". The max avoids a division by zero.
  parting_ = "your recording parts from the game " + MinutesAndSeconds((pass - placeSince_) / std::max(1, fps_)) +
             " into " + place_;
  return Verdict::Differs;
}

// Starts just after the last matched pass; a negative result means no recorded frame was missed.
int ReplayVerifier::MissedFrameBefore(int pass) const { return checks_.FirstFrameBetween(lastPass_ + 1, pass); }
