#pragma once
#include <cstdint>
#include <span>
#include <vector>

// The tune's voices. Each returns one note's samples at `rate`, release
// tail included; `seconds` is how long the note is held.
std::vector<double> LeadNote(int rate, double frequency, double seconds);
std::vector<double> BassNote(int rate, double frequency, double seconds);
// A chord played as a fast arpeggio, one chord note per tracker tick.
std::vector<double> ArpeggioStab(int rate, std::span<const double> frequencies, double seconds, int samplesPerTick);
std::vector<double> Kick(int rate);
std::vector<double> Snare(int rate, std::uint64_t seed);
std::vector<double> HiHat(int rate, std::uint64_t seed, bool accent);
