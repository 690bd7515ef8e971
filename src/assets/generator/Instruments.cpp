/*
 * Synthesises single notes and drum hits as mono sample buffers. Each voice allocates its whole
 * length as silence, then has Render fill it from a callback that gets the sample index and the
 * time. Oscillator phase, filters and noise live outside the callback and carry over from sample
 * to sample, so they must be fresh for each note.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace {

// Full level while held, then a short exponential release.
double HeldLevel(double t, double held, double attack, double release) {
  const double rise = std::min(1.0, t / attack);
  // The release starts from the level reached, so a note let go during its attack does not jump to
  // full level.
  return t < held ? rise : rise * std::exp(-(t - held) / release);
}

std::vector<double> Silence(int rate, double seconds) { return std::vector<double>(std::size_t(seconds * rate), 0.0); }

}  // namespace

std::vector<double> LeadNote(int rate, double frequency, double seconds) {
  const double release = 0.07;
  // Six release times let the tail sink to about 0.0025 of its level before the buffer ends.
  std::vector<double> out = Silence(rate, seconds + 6 * release);
  // Takes the edge off the raw waves' harshest overtones.
  OnePoleLowpass soften(rate, 5000.0);
  double phase = 0;
  Render(out, rate, [&](std::size_t, double t) {
    // Vibrato creeps in once the note has sounded a moment.
    const double depth = std::min(1.0, std::max(0.0, (t - 0.18) / 0.25)) * 0.012;
    // Phase is summed in cycles rather than computed from t, so a changing pitch bends the wave
    // without a jump. The vibrato reaches its full 1.2 percent at 0.43 seconds.
    phase += frequency * (1.0 + depth * std::sin(2 * kPi * 5.6 * t)) / rate;
    // The growing offset detunes the saw slightly against the square.
    const double tone = 0.6 * SquareWave(phase, 0.25) + 0.4 * SawWave(phase + 0.004 * t);
    const double decay = 0.65 + 0.35 * std::exp(-t / 0.12);
    return soften.Process(tone) * decay * HeldLevel(t, seconds, 0.004, release);
  });
  return out;
}

std::vector<double> BassNote(int rate, double frequency, double seconds) {
  const double release = 0.03;
  std::vector<double> out = Silence(rate, seconds + 6 * release);
  StateVariableFilter filter(rate, 0.45);
  double phase = 0;
  Render(out, rate, [&](std::size_t, double t) {
    phase += frequency / rate;
    // The cutoff falls from 2680 Hz towards 280 Hz, passing about 1163 Hz at 0.06 seconds. The
    // sine below bypasses the filter and keeps the fundamental steady.
    const double cutoff = 280.0 + 2400.0 * std::exp(-t / 0.06);
    const double growl = filter.Process(SawWave(phase), cutoff).low;
    return (0.8 * growl + 0.5 * SineWave(phase)) * HeldLevel(t, seconds, 0.003, release);
  });
  return out;
}

std::vector<double> ArpeggioStab(int rate, std::span<const double> frequencies, double seconds, int samplesPerTick) {
  std::vector<double> out = Silence(rate, seconds + 0.1);
  OnePoleLowpass soften(rate, 3500.0);
  double phase = 0;
  Render(out, rate, [&](std::size_t i, double t) {
    // With 864 samples per tick and three notes, sample 864 starts the second note and 2592
    // returns to the first. The list must not be empty, nor the tick zero.
    phase += frequencies[(i / std::size_t(samplesPerTick)) % frequencies.size()] / rate;
    return soften.Process(SquareWave(phase, 0.5)) * HeldLevel(t, seconds, 0.002, 0.015) * std::exp(-t / 0.2);
  });
  return out;
}

std::vector<double> Kick(int rate) {
  std::vector<double> out = Silence(rate, 0.32);
  double phase = 0;
  Render(out, rate, [&](std::size_t i, double t) {
    // The pitch drops from 168 Hz towards 48 Hz.
    phase += (48.0 + 120.0 * std::exp(-t / 0.03)) / rate;
    // Reaches almost zero on the last sample, so cutting the tail off there makes no click.
    const double fade = 1.0 - double(i) / out.size();
    return SineWave(phase) * StrikeEnvelope(t, 0.001, 0.11) * fade;
  });
  return out;
}

std::vector<double> Snare(int rate, std::uint64_t seed) {
  std::vector<double> out = Silence(rate, 0.22);
  WhiteNoise noise(seed);
  StateVariableFilter rattle(rate, 0.6);
  Render(out, rate, [&](std::size_t i, double t) {
    const double body = 0.5 * std::sin(2 * kPi * 185.0 * t) * StrikeEnvelope(t, 0.001, 0.04);
    const double fade = 1.0 - double(i) / out.size();
    return (body + rattle.Process(noise.Next(), 3800.0).band * StrikeEnvelope(t, 0.001, 0.07)) * fade;
  });
  return out;
}

std::vector<double> HiHat(int rate, std::uint64_t seed, bool accent) {
  std::vector<double> out = Silence(rate, 0.08);
  WhiteNoise noise(seed);
  StateVariableFilter tick(rate, 0.4);
  Render(out, rate, [&](std::size_t i, double t) {
    const double fade = 1.0 - double(i) / out.size();
    return tick.Process(noise.Next(), 7000.0).high * StrikeEnvelope(t, 0.0005, accent ? 0.03 : 0.014) * fade;
  });
  return out;
}
