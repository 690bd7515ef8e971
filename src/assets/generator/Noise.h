#pragma once
#include <cstdint>

// Value noise on an integer lattice, wrapping with the given periods so that
// textures made from it tile without a seam. Results lie in [0, 1).
double LatticeValue(int x, int y, std::uint32_t seed);
double SmoothNoise(double x, double y, int periodX, int periodY, std::uint32_t seed);
// Octaves of SmoothNoise, each twice as fine and half as strong; the periods
// double with the octaves, so the sum tiles as well.
double FractalNoise(double x, double y, int periodX, int periodY, int octaves, std::uint32_t seed);
