/*
 * Answers sine and cosine from two tables computed with the standard library.
 */
#include "core/Trig256.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

using Table = std::array<double, 256>;

template <class F>
Table MakeTable(F f) {
  Table table{};
  for (int i = 0; i < 256; ++i) table[std::size_t(i)] = f(2.0 * std::numbers::pi * i / 256.0);
  return table;
}

// Filled once, at start-up, before any frame runs.
const Table kCos = MakeTable([](double a) { return std::cos(a); });
const Table kSin = MakeTable([](double a) { return std::sin(a); });

}  // namespace

// The mask wraps negative angles too: -1 reads entry 255. Other files' static initialisers must
// not call these, since the tables may not be filled yet.
double Cos256(int i) { return kCos[std::size_t(i & 0xFF)]; }
double Sin256(int i) { return kSin[std::size_t(i & 0xFF)]; }
