/*
 * Checks the conversion from Unicode to the Windows code page 1254, first for single code points
 * and then for whole UTF-8 strings. Cp1254Byte gives a byte or nothing, and Cp1254FromUtf8 leaves
 * out whatever has no byte, so its output can hold fewer characters than its input.
 */
#include "text/CodePage1254.h"

#include <gtest/gtest.h>

#include "fixtures/CaseName.h"

namespace {

struct LetterCase {
  const char* name;
  char32_t codePoint;
  std::optional<unsigned char> byte;
};

// gtest finds this overload by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const LetterCase& c, std::ostream* out) { *out << c.name; }

const LetterCase kLetters[] = {
    {"c cedilla", U'ç', 0xE7},
    {"g breve", U'ğ', 0xF0},
    {"dotless i", U'ı', 0xFD},
    {"capital dotted I", U'İ', 0xDD},
    {"s cedilla", U'ş', 0xFE},
    {"capital S cedilla", U'Ş', 0xDE},
    {"o umlaut", U'ö', 0xF6},
    {"u umlaut", U'ü', 0xFC},
    {"capital C cedilla", U'Ç', 0xC7},
    {"capital G breve", U'Ğ', 0xD0},
    {"capital O umlaut", U'Ö', 0xD6},
    {"capital U umlaut", U'Ü', 0xDC},
    {"ascii letter", U'A', 'A'},
    {"ascii digit", U'7', '7'},
    {"no break space", 0xA0, 0xA0},
    {"euro sign", U'€', 0x80},
    {"trade mark", U'™', 0x99},
    {"capital Y diaeresis", U'Ÿ', 0x9F},
    // Latin-1 letters whose bytes the Turkish letters took over.
    {"eth", U'ð', std::nullopt},
    {"capital eth", U'Ð', std::nullopt},
    {"y acute", U'ý', std::nullopt},
    {"capital Y acute", U'Ý', std::nullopt},
    {"thorn", U'þ', std::nullopt},
    {"capital thorn", U'Þ', std::nullopt},
    // Bytes the code page leaves unused must not come from C1 controls.
    {"C1 control of an unused byte", 0x81, std::nullopt},
    {"C1 control of a used byte", 0x80, std::nullopt},
    {"a with macron", U'ā', std::nullopt},
    {"greek alpha", U'α', std::nullopt},
    {"cjk", U'中', std::nullopt},
    {"emoji", char32_t(0x1F600), std::nullopt},
    {"replacement character", char32_t(0xFFFD), std::nullopt},
};

class Cp1254ByteTest : public testing::TestWithParam<LetterCase> {};

TEST_P(Cp1254ByteTest, GivesTheCodePageByteOrNone) {
  const std::optional<char> byte = Cp1254Byte(GetParam().codePoint);
  // Stops the test when only one side has a byte, so that both can be dereferenced below.
  ASSERT_EQ(byte.has_value(), GetParam().byte.has_value());
  if (byte) {
    // The cast matters where char is signed: 0xE7 would otherwise compare as -25 with 231.
    EXPECT_EQ((unsigned char)*byte, *GetParam().byte);
  }
}

INSTANTIATE_TEST_SUITE_P(Letters, Cp1254ByteTest, testing::ValuesIn(kLetters), CaseName{});

struct TextCase {
  const char* name;
  std::string utf8;
  std::string bytes;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// Some literals are split because a hex escape takes in every hex digit after it, so "\x80bc"
// would be read as one escape. In the third case the euro sign becomes 0x80, while the a with
// macron and the emoji vanish, leaving a, 0x80, b, c. In the fourth, 0xFF and the unfinished 0xC3
// go and the y between them stays.
const TextCase kTexts[] = {
    {"menu caption", "Çıkış", "\xC7\xFDk\xFD\xFE"},
    {"every Turkish letter", "çğıİşŞöüÇĞÖÜ", "\xE7\xF0\xFD\xDD\xFE\xDE\xF6\xFC\xC7\xD0\xD6\xDC"},
    {"letters the code page lacks are left out", "a\xE2\x82\xAC" "b\xC4\x81" "c\xF0\x9F\x98\x80", "a\x80" "bc"},
    {"malformed bytes are left out", "x\xFFy\xC3", "xy"},
    {"empty", "", ""},
};

class Cp1254FromUtf8Test : public testing::TestWithParam<TextCase> {};

TEST_P(Cp1254FromUtf8Test, KeepsTheCharactersTheCodePageHas) {
  EXPECT_EQ(Cp1254FromUtf8(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp1254FromUtf8Test, testing::ValuesIn(kTexts), CaseName{});

}  // namespace
