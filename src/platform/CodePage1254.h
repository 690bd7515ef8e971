#pragma once
#include <optional>
#include <string>
#include <string_view>

// The game's typed characters are single bytes of the Turkish Windows code
// page 1254, as the original received them.
std::optional<char> Cp1254Byte(char32_t codePoint);

// The bytes of a UTF-8 text's characters; characters the code page lacks are
// left out.
std::string Cp1254FromUtf8(std::string_view text);
