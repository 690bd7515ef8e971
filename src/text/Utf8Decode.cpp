/*
 * Decodes UTF-8 one code point at a time: the lead byte gives the sequence length and first bits,
 * and the continuation bytes add six bits each. On a fault, pos stays just past the lead byte.
 */
#include "text/Utf8Decode.h"

namespace {

struct LeadByte {
  int continuationCount;
  char32_t payload;
  char32_t smallestValue;  // anything below was encodable in fewer bytes
};

bool ReadLeadByte(unsigned char byte, LeadByte& lead) {
  if (byte < 0x80) lead = {0, byte, 0};
  else if ((byte & 0xE0) == 0xC0) lead = {1, char32_t(byte & 0x1F), 0x80};
  else if ((byte & 0xF0) == 0xE0) lead = {2, char32_t(byte & 0x0F), 0x800};
  else if ((byte & 0xF8) == 0xF0) lead = {3, char32_t(byte & 0x07), 0x10000};
  else return false;
  return true;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos++;
  LeadByte lead;
  if (!ReadLeadByte(static_cast<unsigned char>(text[start]), lead)) return kReplacementCharacter;
  // Checked before the loop, which then cannot read past the end.
  if (text.size() - pos < std::size_t(lead.continuationCount)) return kReplacementCharacter;

  char32_t value = lead.payload;
  for (int i = 0; i < lead.continuationCount; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    value = (value << 6) | (byte & 0x3F);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  // C1 81 decodes to 0x41, below 0x80, so it is overlong and refused.
  if (value < lead.smallestValue || surrogate || value > 0x10FFFF) return kReplacementCharacter;
  pos += lead.continuationCount;
  return value;
}
