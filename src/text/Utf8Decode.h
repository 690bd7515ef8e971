#pragma once
#include <cstddef>
#include <string_view>

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Returns the code point that starts at text[pos] and moves pos past it.
// A malformed, overlong or truncated sequence gives U+FFFD and skips only its
// first byte, so one bad byte costs one box instead of the rest of the text.
// pos must be < text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& pos);
