#pragma once
#include <string>
#include <string_view>

// A JSON string literal of UTF-8 text, quotes included: the quote and the
// backslash are escaped, line feed, carriage return and tab by their short
// escapes, every other control byte as \u00XX; all else, UTF-8 included,
// goes as it is. Traces compare as text, so this is the one way the
// program writes a JSON string.
void AppendJsonString(std::string& json, std::string_view text);
std::string JsonString(std::string_view text);
