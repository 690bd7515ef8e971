/*
 * Adds a synthesised explosion to whatever the buffer already holds, so blasts can overlap; noise
 * and crackles draw from separate generators, both set from one seed.
 */
#include "Blast.h"

#include <cmath>

#include "Synth.h"

void AddBlast(std::vector<double>& out, int sampleRate, int start, double strength, double seconds,
              std::uint64_t seed) {
  WhiteNoise noise(seed);
  Rng crackles(seed ^ 0x5A5A5A5Aull);
  StateVariableFilter body(sampleRate, 0.9);
  double thumpPhase = 0;
  const int length = int(seconds * sampleRate);
  // A blast that runs past the end of out is cut short. start must not be negative, since only the
  // upper end is checked.
  for (int i = 0; i < length && start + i < int(out.size()); ++i) {
    const double t = double(i) / sampleRate;
    const double thumpFrequency = 38.0 + 110.0 * std::exp(-t / 0.045);
    // The phase is summed sample by sample because the pitch falls from 148 Hz towards 38 Hz;
    // frequency times t would give a wrong pitch while it changes.
    thumpPhase += thumpFrequency / sampleRate;
    const double thump = SineWave(thumpPhase) * StrikeEnvelope(t, 0.002, 0.09 + 0.06 * seconds);
    const double cutoff = 120.0 + 4200.0 * std::exp(-t / (0.09 * seconds + 0.02));
    const double rumble = body.Process(noise.Next(), cutoff).low * StrikeEnvelope(t, 0.003, 0.28 * seconds);
    double crackle = 0;
    if (t < 0.5 * seconds && crackles.Below(sampleRate / 60) == 0)
      crackle = crackles.Signed() * 0.6 * std::exp(-t / (0.3 * seconds));
    // The tail dies to nothing exactly at `seconds`, whatever the envelopes.
    const double tail = 1.0 - double(i) / length;
    out[std::size_t(start + i)] += strength * tail * (0.9 * thump + 1.4 * rumble + crackle);
  }
}
