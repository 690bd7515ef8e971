/*
 * Renders the tune from its score into one looping stereo sound. Text patterns are split into
 * rows, each row's note or drum hit is synthesised as a mono voice, and StereoLoop adds it in at
 * its row with a gain and a pan. The four Add functions only add to the loop, so their order is
 * free, but all must run before it is interleaved and normalised.
 */
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Instruments.h"
#include "MusicScore.h"
#include "Sounds.h"
#include "Synth.h"

namespace {

constexpr int kRate = 44100;
// Six tracker ticks of 864 frames make a row: 127.6 beats a minute.
constexpr int kTicksPerRow = 6;
constexpr int kFramesPerTick = 864;
constexpr int kFramesPerRow = kTicksPerRow * kFramesPerTick;
constexpr int kTotalRows = kRowsPerBar * kBars;
constexpr int kLoopFrames = kFramesPerRow * kTotalRows;
// Four bytes make a frame of two 16-bit samples, so this is 995328 frames, or 192 rows of 5184. A
// change of tempo or bar count has to keep this total.
static_assert(kLoopFrames * 4 == 3981312, "the loop is exactly the music's length");
constexpr double kRowSeconds = double(kFramesPerRow) / kRate;

// The loop being mixed. Sound that runs past the end carries on at the
// start, so the wrap is as seamless as any other moment of the tune.
class StereoLoop {
 public:
  StereoLoop() : left_(kLoopFrames, 0.0), right_(kLoopFrames, 0.0) {}

  // pan: -1 left .. +1 right.
  void Mix(const std::vector<double>& voice, int row, double gain, double pan) {
    // The squares of the two gains add up to the squared gain, so loudness holds across the pan:
    // gain 0.30 at pan -0.25 gives about 0.24 left and 0.18 right. A pan outside -1..1 would take
    // the root of a negative number.
    const double leftGain = gain * std::sqrt(0.5 * (1.0 - pan)), rightGain = gain * std::sqrt(0.5 * (1.0 + pan));
    // The row may lie past the end: of 192 rows, row 194 lands on row 2.
    const std::size_t start = std::size_t(row % kTotalRows) * kFramesPerRow;
    for (std::size_t i = 0; i < voice.size(); ++i) {
      const std::size_t at = (start + i) % kLoopFrames;
      left_[at] += voice[i] * leftGain;
      right_[at] += voice[i] * rightGain;
    }
  }

  std::vector<double> Interleaved() const {
    std::vector<double> out(2 * std::size_t(kLoopFrames));
    for (std::size_t i = 0; i < std::size_t(kLoopFrames); ++i) {
      out[2 * i] = left_[i];
      out[2 * i + 1] = right_[i];
    }
    return out;
  }

 private:
  std::vector<double> left_, right_;
};

// Splits a bar at spaces, treating a run of them as one. The tokens are views into the line, so
// its text must outlive them.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) tokens.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  if (tokens.size() != kRowsPerBar) throw std::invalid_argument("a bar needs 16 rows: " + std::string(line));
  return tokens;
}

int MidiNote(std::string_view name) {
  // A letter's position is its semitone above C: C 0, D 2, E 4, F 5, G 7, A 9, B 11. So A4 gives
  // 12 * 5 + 9 = 69 and C#5 gives 73. The octave is a single digit.
  static constexpr std::string_view kLetters = "C D EF G A B";
  const std::size_t letter = kLetters.find(name.at(0));
  if (letter == std::string_view::npos) throw std::invalid_argument("bad note " + std::string(name));
  const bool sharp = name.size() == 3 && name[1] == '#';
  const int octave = name.back() - '0';
  return 12 * (octave + 1) + int(letter) + (sharp ? 1 : 0);
}

void AddMelody(StereoLoop& loop) {
  std::vector<std::string_view> rows;
  for (std::string_view bar : kMelody)
    for (std::string_view token : Tokens(bar)) rows.push_back(token);
  for (int row = 0; row < kTotalRows; ++row) {
    const std::string_view token = rows[std::size_t(row)];
    // Neither a hold nor a rest starts a note.
    if (token == "--" || token == "..") continue;
    // Counts the holds after the note, wrapping past the last row so a note can ring into the
    // start of the loop. The scan ends at the latest when it comes back to the note itself.
    int length = 1;
    while (rows[std::size_t((row + length) % kTotalRows)] == "--") ++length;
    const std::vector<double> note = LeadNote(kRate, NoteFrequency(MidiNote(token)), length * kRowSeconds - 0.02);
    loop.Mix(note, row, 0.30, -0.25);
    // A tracker-style echo three rows later on the other side.
    loop.Mix(note, row + 3, 0.10, 0.6);
  }
}

void AddBass(StereoLoop& loop) {
  const std::vector<std::string_view> pattern = Tokens(kBassPattern);
  for (int bar = 0; bar < kBars; ++bar)
    for (int row = 0; row < kRowsPerBar; ++row) {
      if (pattern[std::size_t(row)] == ".") continue;
      // A pattern entry is a number of semitones above the bar's chord root, so one pattern
      // follows the harmony; a dot is a rest.
      const int note = kChords[std::size_t(bar)].root + std::stoi(std::string(pattern[std::size_t(row)]));
      loop.Mix(BassNote(kRate, NoteFrequency(note), 0.9 * kRowSeconds), bar * kRowsPerBar + row, 0.42, 0.0);
    }
}

void AddChordStabs(StereoLoop& loop) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord chord = kChords[std::size_t(bar)];
    const int root = chord.root + 24;
    // Root, third and fifth, two octaves above the bass root. A minor chord on 45 gives notes 69,
    // 72 and 76.
    const std::array<double, 3> notes = {NoteFrequency(root), NoteFrequency(root + (chord.minor ? 3 : 4)),
                                         NoteFrequency(root + 7)};
    for (int row = 0; row < kRowsPerBar; ++row)
      if (kStabRows[std::size_t(row)] == 'x')
        loop.Mix(ArpeggioStab(kRate, notes, 1.5 * kRowSeconds, kFramesPerTick), bar * kRowsPerBar + row, 0.11, 0.45);
  }
}

void AddDrums(StereoLoop& loop) {
  // The kick has no noise, so one rendering serves every hit. Snares and hats take a seed from
  // their row, which varies the hits yet repeats exactly on each run.
  const std::vector<double> kick = Kick(kRate);
  for (int bar = 0; bar < kBars; ++bar) {
    // The last bar swaps in the fill patterns. Its snares climb from 0.22 at row 12 to 0.34 at row
    // 15, the usual snare gain.
    const bool fill = bar == kBars - 1;
    const std::string_view kicks = fill ? kFillKickRows : kKickRows;
    const std::string_view snares = fill ? kFillSnareRows : kSnareRows;
    for (int row = 0; row < kRowsPerBar; ++row) {
      const int at = bar * kRowsPerBar + row;
      if (kicks[std::size_t(row)] == 'x') loop.Mix(kick, at, 0.62, 0.0);
      if (snares[std::size_t(row)] == 'x')
        loop.Mix(Snare(kRate, 500 + std::uint64_t(at)), at, row >= 12 && fill ? 0.22 + 0.04 * (row - 12) : 0.34, 0.1);
      if (kHatRows[std::size_t(row)] == 'x')
        loop.Mix(HiHat(kRate, 900 + std::uint64_t(at), row % 4 == 2), at, row % 4 == 2 ? 0.16 : 0.11, 0.35);
    }
  }
}

}  // namespace

GeneratedSound Music() {
  StereoLoop loop;
  AddMelody(loop);
  AddBass(loop);
  AddChordStabs(loop);
  AddDrums(loop);
  GeneratedSound s{"sounds/music.wav", 2, kRate, 16, loop.Interleaved()};
  // Levels are set once everything is summed, because overlapping voices can add up past full
  // scale.
  Normalise(s.samples, 0.89);
  return s;
}
