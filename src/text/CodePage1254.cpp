/*
 * Maps Unicode code points to single bytes of code page 1254, and whole UTF-8 texts through the
 * same mapping. Cp1254Byte tries ASCII, then Latin-1, then the six Turkish letters, then the table
 * for 0x80 to 0x9F; a code point that none of them yields has no byte.
 */
#include "text/CodePage1254.h"

#include <array>

#include "text/Utf8Decode.h"

namespace {

// Bytes 0x80 to 0x9F; 0 where the code page leaves the byte unused.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,       //
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178,
};

// Bytes 0xA0 to 0xFF are Latin-1 except for six Turkish letters.
struct TurkishLetter {
  char32_t codePoint;
  unsigned char byte;
};
constexpr std::array<TurkishLetter, 6> kTurkishLetters = {{
    {0x011E, 0xD0},  // Ğ
    {0x0130, 0xDD},  // İ
    {0x015E, 0xDE},  // Ş
    {0x011F, 0xF0},  // ğ
    {0x0131, 0xFD},  // ı
    {0x015F, 0xFE},  // ş
}};

// True where a Turkish letter has taken a Latin-1 byte: U+00D0 has no byte here, because 0xD0
// means U+011E.
bool DisplacedByTurkish(unsigned char byte) {
  for (const TurkishLetter& letter : kTurkishLetters)
    if (letter.byte == byte) return true;
  return false;
}

}  // namespace

std::optional<char> Cp1254Byte(char32_t codePoint) {
  if (codePoint < 0x80) return char(codePoint);
  if (codePoint >= 0xA0 && codePoint <= 0xFF) {
    if (DisplacedByTurkish((unsigned char)codePoint)) return std::nullopt;
    return char(codePoint);
  }
  for (const TurkishLetter& letter : kTurkishLetters)
    if (letter.codePoint == codePoint) return char(letter.byte);
  // The index is the distance from 0x80: U+0178 at index 31 gives byte 0x9F.
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] != 0 && kHighControls[i] == codePoint) return char(0x80 + i);
  return std::nullopt;
}

std::vector<char32_t> Cp1254HighControls() {
  std::vector<char32_t> codePoints;
  for (char16_t codePoint : kHighControls)
    if (codePoint != 0) codePoints.push_back(codePoint);
  return codePoints;
}

std::string Cp1254FromUtf8(std::string_view text) {
  std::string bytes;
  // NextCodePoint moves pos forward itself, so the loop header has no step.
  for (std::size_t pos = 0; pos < text.size();)
    if (auto byte = Cp1254Byte(NextCodePoint(text, pos))) bytes += *byte;
  return bytes;
}
