#include <algorithm>
#include <cmath>

#include "Blast.h"
#include "Sounds.h"
#include "Synth.h"

namespace {

GeneratedSound Blank(const char* name, int rate, int bits, int sampleCount) {
  return {std::string("sounds/") + name + ".wav", 1, rate, bits, std::vector<double>(std::size_t(sampleCount), 0.0)};
}

void Finish(GeneratedSound& sound, double peak) {
  SoftenEdges(sound.samples, sound.sampleRate / 500);
  Normalise(sound.samples, peak);
}

// The scene change: a band of air that sweeps up and falls away.
GeneratedSound SceneMove() {
  GeneratedSound s = Blank("SceneMov", 11025, 8, 20125);
  WhiteNoise noise(11);
  StateVariableFilter band(s.sampleRate, 0.35), air(s.sampleRate, 0.8);
  const double total = double(s.samples.size()) / s.sampleRate;
  Render(s.samples, s.sampleRate, [&](std::size_t, double t) {
    const double u = t / total;
    const double rise = std::sin(kPi * std::pow(u, 0.7));
    const double cutoff = 220.0 * std::pow(8.0, rise);
    const double n = noise.Next();
    const double swish = band.Process(n, cutoff).band + 0.35 * air.Process(n, cutoff * 1.6).high;
    return swish * rise * rise;
  });
  Finish(s, 0.85);
  return s;
}

GeneratedSound Explosion() {
  GeneratedSound s = Blank("Explosion", 22050, 16, 14927);
  AddBlast(s.samples, s.sampleRate, 0, 1.0, 0.676, 21);
  Finish(s, 0.92);
  return s;
}

// The boss takes a hit: a clang of struck steel. The sound may last only
// 26 ms, so a plate's inharmonic modes start low enough to be heard as a
// pitch and ring through the whole of it, after a brief scrape of noise;
// the soft end keeps the cut from clicking.
GeneratedSound Clank() {
  GeneratedSound s = Blank("kan!!", 11025, 8, 287);
  // frequency, level, decay time constant
  const double modes[][3] = {{587, 1.0, 0.060}, {941, 0.8, 0.045}, {1329, 0.6, 0.035},
                             {1722, 0.45, 0.028}, {2391, 0.3, 0.018}, {3144, 0.2, 0.010}};
  WhiteNoise noise(31);
  StateVariableFilter scrape(s.sampleRate, 0.4);
  Render(s.samples, s.sampleRate, [&](std::size_t, double t) {
    double v = 0.7 * scrape.Process(noise.Next(), 3000.0).band * std::exp(-t / 0.002);
    for (const auto& m : modes) v += m[1] * std::sin(2 * kPi * m[0] * t) * StrikeEnvelope(t, 0.0003, m[2]);
    return v;
  });
  Finish(s, 0.8);
  return s;
}

// The boss breaks up: a string of blasts that come faster and faster, one
// huge blast, then a long rumble that dies away.
GeneratedSound BossDeath() {
  GeneratedSound s = Blank("bossdead", 22050, 16, 321359);
  Rng rng(41);
  double at = 0.05;
  for (int k = 0; at < 8.4; ++k) {
    const double size = 0.45 + 0.4 * rng.Unit();
    AddBlast(s.samples, s.sampleRate, int(at * s.sampleRate), size, 0.5 + 0.5 * size, 100 + std::uint64_t(k));
    at += 0.75 * std::exp(-at / 6.0) * (0.6 + 0.8 * rng.Unit());
  }
  AddBlast(s.samples, s.sampleRate, int(8.6 * s.sampleRate), 2.2, 3.2, 99);
  WhiteNoise noise(42);
  StateVariableFilter rumble(s.sampleRate, 1.0);
  for (std::size_t i = 0; i < s.samples.size(); ++i) {
    const double t = i / double(s.sampleRate);
    const double swell = t < 8.6 ? 0.15 + 0.1 * t / 8.6 : 0.9 * std::exp(-(t - 8.6) / 1.9);
    s.samples[i] += 2.5 * swell * rumble.Process(noise.Next(), 90.0).low;
  }
  Finish(s, 0.9);
  return s;
}

// The burner: a fluttering roar of low noise.
GeneratedSound Burner() {
  GeneratedSound s = Blank("fire", 22050, 8, 33517);
  WhiteNoise noise(51);
  StateVariableFilter roar(s.sampleRate, 0.7), hiss(s.sampleRate, 0.6);
  const double total = double(s.samples.size()) / s.sampleRate;
  Render(s.samples, s.sampleRate, [&](std::size_t, double t) {
    const double flutter = 0.7 + 0.3 * std::sin(2 * kPi * 17.0 * t + 3.0 * std::sin(2 * kPi * 3.1 * t));
    const double level = std::min(1.0, t / 0.04) * std::min(1.0, (total - t) / 0.45);
    const double n = noise.Next();
    const double v = roar.Process(n, 520.0 + 260.0 * flutter).low + 0.25 * hiss.Process(n, 2600.0).band;
    return v * flutter * level;
  });
  Finish(s, 0.9);
  return s;
}

// A metallic "chk" of the pump: a burst of bright noise and a ring.
void AddPumpClick(GeneratedSound& s, double at, std::uint64_t seed) {
  WhiteNoise noise(seed);
  StateVariableFilter click(s.sampleRate, 0.3);
  const int start = int(at * s.sampleRate);
  for (int i = 0; i < s.sampleRate / 12 && start + i < int(s.samples.size()); ++i) {
    const double t = double(i) / s.sampleRate;
    const double ring = 0.4 * (std::sin(2 * kPi * 1870 * t) + 0.6 * std::sin(2 * kPi * 3120 * t));
    s.samples[std::size_t(start + i)] +=
        0.5 * (click.Process(noise.Next(), 2600.0).band + ring) * StrikeEnvelope(t, 0.0005, 0.012);
  }
}

// A shot: the bang at once, then the pump racked back and forward.
GeneratedSound Shotgun() {
  GeneratedSound s = Blank("shotgun", 22050, 8, 20889);
  AddBlast(s.samples, s.sampleRate, 0, 1.6, 0.56, 63);
  AddPumpClick(s, 0.60, 61);
  AddPumpClick(s, 0.75, 62);
  Finish(s, 0.9);
  return s;
}

// God mode: a rising arpeggio of bells.
GeneratedSound Chime() {
  GeneratedSound s = Blank("god", 11025, 8, 13206);
  const int notes[] = {81, 85, 88, 93};
  const double partials[][2] = {{1.0, 1.0}, {2.0, 0.45}, {2.76, 0.3}, {4.07, 0.16}};
  for (int k = 0; k < 4; ++k) {
    const double start = 0.11 * k, f = NoteFrequency(notes[k]);
    for (std::size_t i = std::size_t(start * s.sampleRate); i < s.samples.size(); ++i) {
      const double t = i / double(s.sampleRate) - start;
      for (const auto& p : partials) {
        if (f * p[0] > 0.45 * s.sampleRate) continue;
        s.samples[i] += p[1] * std::sin(2 * kPi * f * p[0] * t) * StrikeEnvelope(t, 0.002, 0.32 / p[0]);
      }
    }
  }
  Finish(s, 0.85);
  return s;
}

// The shocker: a crackling buzz over a falling zap.
GeneratedSound Zap() {
  GeneratedSound s = Blank("elec", 22050, 8, 16940);
  WhiteNoise noise(71);
  Rng gate(72);
  StateVariableFilter bite(s.sampleRate, 0.5);
  double buzzPhase = 0, zapPhase = 0, open = 1;
  Render(s.samples, s.sampleRate, [&](std::size_t i, double t) {
    if (i % 110 == 0) open = gate.Below(4) == 0 ? 0.25 : 1.0;
    buzzPhase += (118.0 + 14.0 * noise.Next()) / s.sampleRate;
    zapPhase += (300.0 + 2700.0 * std::exp(-t / 0.08)) / s.sampleRate;
    const double buzz = SquareWave(buzzPhase, 0.3) + 0.6 * SawWave(2 * buzzPhase);
    const double crackle = bite.Process(buzz * noise.Next() + 0.4 * buzz, 3000.0).high;
    return (open * crackle + 0.5 * SineWave(zapPhase) * std::exp(-t / 0.12)) * StrikeEnvelope(t, 0.004, 0.28);
  });
  Finish(s, 0.9);
  return s;
}

}  // namespace

std::vector<GeneratedSound> SoundEffects() {
  std::vector<GeneratedSound> sounds;
  sounds.push_back(SceneMove());
  sounds.push_back(Explosion());
  sounds.push_back(Clank());
  sounds.push_back(BossDeath());
  sounds.push_back(Burner());
  sounds.push_back(Shotgun());
  sounds.push_back(Chime());
  sounds.push_back(Zap());
  return sounds;
}
