/*
 * Building blocks for sounds: waveforms that take their phase in cycles, envelopes, filters and
 * passes over a whole sample buffer. Render overwrites the buffer; SoftenEdges belongs before
 * Normalise, since fading afterwards could lower the peak just set.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {

// floor rather than truncation keeps negative phases in range: -0.25 gives 0.75.
double Fraction(double phase) { return phase - std::floor(phase); }

}  // namespace

double SineWave(double phase) { return std::sin(2.0 * kPi * phase); }

double SquareWave(double phase, double duty) {
  // Shifted so that any duty averages to zero: a narrow pulse would
  // otherwise push the whole mix off centre.
  return (Fraction(phase) < duty ? 1.0 : -1.0) - (2.0 * duty - 1.0);
}

double SawWave(double phase) { return 2.0 * Fraction(phase) - 1.0; }

double TriangleWave(double phase) {
  const double f = Fraction(phase);
  return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
}

double NoteFrequency(int midiNote) { return 440.0 * std::exp((midiNote - 69) * std::log(2.0) / 12.0); }

// An attack of zero is fine, as the division is then never reached; decay must not be zero.
double StrikeEnvelope(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Carries low_ and band_ from call to call, so feed it each sample once and in order.
StateVariableFilter::Outputs StateVariableFilter::Process(double input, double cutoff) {
  // Beyond about a sixth of the rate this filter becomes unstable.
  const double f = 2.0 * std::sin(kPi * std::min(cutoff, rate_ / 6.0) / rate_);
  low_ += f * band_;
  const double high = input - low_ - damping_ * band_;
  band_ += f * high;
  return {low_, band_, high};
}

OnePoleLowpass::OnePoleLowpass(int sampleRate, double cutoff)
    : coefficient_(1.0 - std::exp(-2.0 * kPi * cutoff / sampleRate)) {}

void Render(std::vector<double>& samples, int sampleRate, const std::function<double(std::size_t i, double t)>& voice) {
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = voice(i, double(i) / sampleRate);
}

void Normalise(std::vector<double>& samples, double peak) {
  double loudest = 0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence stays as it is; the gain would divide by zero.
  if (loudest == 0) return;
  const double gain = peak / loudest;
  for (double& s : samples) s *= gain;
}

void SoftenEdges(std::vector<double>& samples, int rampSamples) {
  const int n = int(samples.size());
  // Capping at half the length keeps the two fades from overlapping, and an empty buffer skips the
  // loop.
  rampSamples = std::min(rampSamples, n / 2);
  for (int i = 0; i < rampSamples; ++i) {
    const double g = double(i) / rampSamples;
    samples[std::size_t(i)] *= g;
    samples[std::size_t(n - 1 - i)] *= g;
  }
}
