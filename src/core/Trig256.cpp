#include "core/Trig256.h"

#include <array>
#include <cstddef>

namespace {

struct CosSin {
  double cos, sin;
};

// Written out, not computed at start-up: C libraries differ in the last bit
// of a few of these (the browser build's from glibc's), and positions that
// differ by a bit play a recorded game differently.
constexpr std::array<CosSin, 256> kTable = {{
#include "core/Trig256Table.inc"
}};

}  // namespace

double Cos256(int i) { return kTable[std::size_t(i & 0xFF)].cos; }
double Sin256(int i) { return kTable[std::size_t(i & 0xFF)].sin; }
