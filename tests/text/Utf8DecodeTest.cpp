/*
 * Decodes whole byte strings with NextCodePoint and compares the code points. Malformed input must
 * give one replacement character for each bad byte, after which decoding goes on with the next
 * byte.
 */
#include "text/Utf8Decode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> codePoints;
  // The loop has no step of its own: NextCodePoint moves pos, and must move it by at least one
  // byte even on bad input, or the loop would not end.
  for (std::size_t pos = 0; pos < text.size();) codePoints.push_back(NextCodePoint(text, pos));
  return codePoints;
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::vector<char32_t> expected;
};

constexpr char32_t kBad = kReplacementCharacter;

// A broken sequence must not swallow the character after it: E2 82 followed by z gives two
// replacements and then the z. C0 AF would come to 0x2F, a slash, if overlong forms were accepted.
const DecodeCase kCases[] = {
    {"ascii", "Score:0", {'S', 'c', 'o', 'r', 'e', ':', '0'}},
    {"two byte Turkish", "\xC3\xA7\xC4\xB1\xC5\x9F\xC4\x9F", {U'ç', U'ı', U'ş', U'ğ'}},
    {"capital dotted I", "\xC4\xB0", {U'İ'}},
    {"three byte", "\xE2\x82\xAC", {U'€'}},
    {"four byte", "\xF0\x9F\x98\x80", {char32_t(0x1F600)}},
    {"largest code point", "\xF4\x8F\xBF\xBF", {char32_t(0x10FFFF)}},
    {"beyond the largest", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
    {"lone continuation", "a\x80z", {'a', kBad, 'z'}},
    {"truncated at the end", "a\xC3", {'a', kBad}},
    {"truncated before ascii", "\xE2\x82z", {kBad, kBad, 'z'}},
    {"overlong slash", "\xC0\xAF", {kBad, kBad}},
    {"overlong three byte", "\xE0\x80\xAF", {kBad, kBad, kBad}},
    {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
    {"invalid lead byte", "\xFF" "a", {kBad, 'a'}},
};

class Utf8DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, GivesCodePointsAndReplacesBadBytesOneByOne) {
  EXPECT_EQ(Decode(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sequences, Utf8DecodeTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DecodeCase>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
