#pragma once
#include <cstdint>

// The program's one pseudo-random generator. Its seed (Play.Seed) starts at
// 0 and is never taken from the clock, so every run draws the same sequence;
// all callers share it, so the order of the calls decides who gets which
// value. Draw once per statement: the order in which a call's arguments are
// evaluated is unspecified.

// seed := seed * 134775813 + 1 (mod 2^32); returns the high 32 bits of
// n * seed, a whole number from 0 to n - 1.
std::int32_t Random(std::int32_t n);
