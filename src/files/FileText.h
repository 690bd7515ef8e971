#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// Reads a whole file into text. Returns 0, or the error number of the open
// or read that failed: a folder gives EISDIR, a missing file ENOENT. Reading
// stops with EFBIG once the file holds more than limit bytes.
int ReadFileText(const std::filesystem::path& file, std::string& text, std::size_t limit = std::string::npos);

// A text that a message quotes from outside input: control bytes and DEL
// show as \xHH, so a message never carries a raw control byte to a terminal.
std::string Printable(std::string_view text);
