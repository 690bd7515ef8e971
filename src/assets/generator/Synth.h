#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "MathConstants.h"
#include "Rng.h"

// Oscillators over a phase counted in whole turns; each averages to zero.
double SineWave(double phase);
double SquareWave(double phase, double duty = 0.5);
double SawWave(double phase);
double TriangleWave(double phase);
// Equal temperament, A4 = MIDI note 69 = 440 Hz.
double NoteFrequency(int midiNote);

// An envelope that rises linearly over `attack` seconds, then falls
// exponentially with the given time constant.
double StrikeEnvelope(double t, double attack, double decay);

// A second-order state-variable filter; cutoff in Hz may change per sample.
class StateVariableFilter {
 public:
  struct Outputs {
    double low, band, high;
  };
  StateVariableFilter(int sampleRate, double damping) : rate_(sampleRate), damping_(damping) {}
  Outputs Process(double input, double cutoff);

 private:
  double rate_, damping_;
  double low_ = 0, band_ = 0;
};

class OnePoleLowpass {
 public:
  OnePoleLowpass(int sampleRate, double cutoff);
  double Process(double input) { return state_ += coefficient_ * (input - state_); }

 private:
  double coefficient_;
  double state_ = 0;
};

// White noise in -1..1.
class WhiteNoise {
 public:
  explicit WhiteNoise(std::uint64_t seed) : rng_(seed) {}
  double Next() { return rng_.Signed(); }

 private:
  Rng rng_;
};

// Sets every sample to the voice's value for its index and time (seconds).
void Render(std::vector<double>& samples, int sampleRate, const std::function<double(std::size_t i, double t)>& voice);

// Scales the samples so that the loudest one reaches `peak`.
void Normalise(std::vector<double>& samples, double peak);
// Short linear ramps at both ends, so a sound never starts or stops with a click.
void SoftenEdges(std::vector<double>& samples, int rampSamples);
