#include "programs/ShortestNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

std::string ShortestNumber(double value) {
#if defined(__cpp_lib_to_chars)
  char text[40];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
#else
  return ShortestNumberByPrintf(value);
#endif
}

namespace {

struct Decimal {
  bool negative = false;
  std::string digits;  // significant digits, the first not 0 unless the value is
  int exponent = 0;    // of the first digit
};

std::string Scientific(const Decimal& d) {
  std::string text = d.negative ? "-" : "";
  text += d.digits[0];
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char exponent[16];  // room for any int, as the compiler checks
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

// The neighbour one unit away in the last digit, keeping the count of digits.
Decimal Step(Decimal d, int by) {
  std::string& s = d.digits;
  int i = int(s.size()) - 1;
  if (by > 0) {
    while (i >= 0 && s[std::size_t(i)] == '9') s[std::size_t(i--)] = '0';
    if (i < 0) {
      s = "1" + s.substr(1);
      ++d.exponent;
    } else {
      ++s[std::size_t(i)];
    }
  } else {
    while (i >= 0 && s[std::size_t(i)] == '0') s[std::size_t(i--)] = '9';
    if (i >= 0) --s[std::size_t(i)];
    if (s[0] == '0') {
      s = s.substr(1) + "9";
      --d.exponent;
    }
  }
  return d;
}

bool ReadsBack(const Decimal& d, double value) { return std::strtod(Scientific(d).c_str(), nullptr) == value; }

// The fewest significant digits that read back exactly and, of those, the
// nearest to the value. printf rounds to the nearest, but at a power of two
// the doubles below lie twice as close as those above, so a neighbour of the
// rounded digits may read back where they do not.
Decimal ShortestDecimal(double value) {
  char text[64];
  Decimal best;
  for (int precision = 0; precision <= 16; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    const std::string s = text;
    const std::size_t e = s.find('e');
    best = Decimal{s[0] == '-', "", std::atoi(s.c_str() + e + 1)};
    for (std::size_t i = best.negative ? 1 : 0; i < e; ++i)
      if (s[i] != '.') best.digits += s[i];
    if (ReadsBack(best, value)) return best;
    const Decimal up = Step(best, 1), down = Step(best, -1);
    const bool upReads = ReadsBack(up, value), downReads = ReadsBack(down, value);
    if (upReads && downReads) {
      const long double nearUp = std::fabs(std::strtold(Scientific(up).c_str(), nullptr) - (long double)value);
      const long double nearDown = std::fabs(std::strtold(Scientific(down).c_str(), nullptr) - (long double)value);
      return nearUp < nearDown ? up : down;
    }
    if (upReads) return up;
    if (downReads) return down;
  }
  return best;
}

}  // namespace

std::string ShortestNumberByPrintf(double value) {
  char text[400];
  if (!std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%g", value);
    return text;
  }
  const Decimal d = ShortestDecimal(value);
  const std::string scientific = Scientific(d);
  const int count = int(d.digits.size());
  std::string fixed = d.negative ? "-" : "";
  if (d.exponent < 0) {
    fixed += "0." + std::string(std::size_t(-d.exponent - 1), '0') + d.digits;
  } else if (d.exponent >= count - 1) {
    // A whole number prints all its digits, not the shortest ones padded.
    std::snprintf(text, sizeof text, "%.0f", value);
    fixed = text;
  } else {
    fixed += d.digits.substr(0, std::size_t(d.exponent + 1)) + "." + d.digits.substr(std::size_t(d.exponent + 1));
  }
  return scientific.size() < fixed.size() ? scientific : fixed;
}
