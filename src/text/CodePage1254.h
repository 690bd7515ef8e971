#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's typed characters are single bytes of the Turkish Windows code
// page 1254, as the original received them.
std::optional<char> Cp1254Byte(char32_t codePoint);

// The characters of the bytes 0x80 to 0x9F that the code page uses, the
// only ones it does not take from Latin-1 or Latin Extended-A.
std::vector<char32_t> Cp1254HighControls();

// The bytes of a UTF-8 text's characters; characters the code page lacks are
// left out.
std::string Cp1254FromUtf8(std::string_view text);
