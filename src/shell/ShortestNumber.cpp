/*
 * Writes a double as the shortest decimal text that reads back as the same value, in scientific or
 * fixed form. Where the library has no to_chars, the printf version does the work.
 */
#include "shell/ShortestNumber.h"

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

std::string ShortestNumberByPrintf(double value) {
  char text[400];
  if (!std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%g", value);
    return text;
  }
  // The fewest significant digits that read back exactly, as "d.ddde+XX".
  for (int precision = 0; precision <= 16; ++precision) {
    // Seventeen significant digits (precision 16) always identify a double, so the loop ends with
    // an exact text.
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  const std::string scientific = text;
  const std::size_t e = scientific.find('e');
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const int count = int(digits.size());

  std::string fixed = negative ? "-" : "";
  if (exponent < 0) {
    // 0.05 has exponent -2, so one zero goes between the point and the digit 5.
    fixed += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
  } else if (exponent >= count - 1) {
    // A whole number prints all its digits, not the shortest ones padded.
    std::snprintf(text, sizeof text, "%.0f", value);
    fixed = text;
  } else {
    // 123.45 has digits 12345 and exponent 2, so the point follows the third digit.
    fixed += digits.substr(0, std::size_t(exponent + 1)) + "." + digits.substr(std::size_t(exponent + 1));
  }
  // A tie goes to the fixed form: 0.001 wins over 1e-03, but 1e+05 beats 100000.
  return scientific.size() < fixed.size() ? scientific : fixed;
}
