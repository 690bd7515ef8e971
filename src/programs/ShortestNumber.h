#pragma once
#include <string>

// A double in the fewest characters that read back exactly, fixed or
// scientific, whichever is shorter (fixed on a tie), as std::to_chars
// writes it: traces and replay digests compare this text.
std::string ShortestNumber(double value);

// The same text made with printf and strtod, for a standard library that
// has no to_chars for doubles (the browser build's).
std::string ShortestNumberByPrintf(double value);
