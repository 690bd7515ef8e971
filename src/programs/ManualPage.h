#pragma once
#include <ostream>
#include <string>

// The manual page zibbo-rure.6, in roff, from the program's own tables of
// command-line options, stored choices and script lines, so the page and
// --help cannot drift.
void WriteManualPage(std::ostream& out, const std::string& version, const std::string& date);
