/*
 * Reads replay checks from text and writes them in the same form. Parsing goes line by line,
 * ignores lines that don't begin with one of its three tags, and gathers the rest into one
 * ReplayChecks. The writer is given one pass at a time, folds equal neighbours into a run, gathers
 * closed runs as entries of a "#frames" line, and writes that line when it is full or the pass
 * numbers jump. End has to follow the last Pass, because the open run and the unfinished line
 * exist only in memory until then.
 */
#include "platform/ReplayChecks.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <fstream>
#include <sstream>

#include "platform/Script.h"

namespace {

constexpr int kEntriesPerLine = 16;

// The number a whole word spells, or none.
std::optional<long long> Number(std::string_view word, int base = 10) {
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  // from_chars stops at the first character it cannot use, so "12x" is caught by end falling short
  // of the word's end. Overflow and negative numbers give none too.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

// One "#frames" line: the digests of the passes it covers.
void ReadFrames(std::istringstream& words, ReplayChecks& checks, const std::function<void(const std::string&)>& fail) {
  std::string word;
  words >> word;
  const auto first = Number(word);
  // This relies on fail throwing: the lines after each check read the optional without testing it
  // again.
  if (!first || *first > 100000000) fail("expected a pass number, found '" + word + "'");
  long long pass = *first;
  while (words >> word) {
    const auto star = word.find('*');
    const std::string value = word.substr(0, star);
    long long count = 1;
    if (star != std::string::npos) {
      const auto repeat = Number(std::string_view(word).substr(star + 1));
      if (!repeat || *repeat < 1 || *repeat > 100000000) fail("bad repeat count in '" + word + "'");
      count = *repeat;
    }
    std::optional<std::uint32_t> digest;
    if (value != "-") {
      const auto hex = Number(value, 16);
      if (value.size() != 8 || !hex) fail("expected a digest of eight hex digits or '-', found '" + word + "'");
      digest = std::uint32_t(*hex);
    }
    // pass is at most 200000000 when an entry starts and count at most 100000000, so the numbers
    // stay below 300000000 and fit an int. A '-' entry moves pass on but stores nothing.
    for (long long i = 0; i < count; ++i, ++pass)
      if (digest) checks.frames[int(pass)] = *digest;
    if (pass > 200000000) fail("passes beyond the longest run");
  }
  // pass is now one beyond the last pass covered. The maximum keeps an earlier, higher line from
  // being lowered by this one.
  checks.lastPass = std::max(checks.lastPass, int(pass - 1));
}

}  // namespace

ReplayChecks ParseReplayChecks(const std::string& text, const std::string& fileName) {
  ReplayChecks checks;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fail = [&](const std::string& why) {
      throw ScriptError(fileName + ":" + std::to_string(lineNumber) + ": " + why);
    };
    std::istringstream words(line);
    std::string tag;
    words >> tag;
    if (line.rfind(tag, 0) != 0) continue;  // check lines start at the line's start
    if (tag == "#display") {
      std::string mode, extra;
      words >> mode;
      if (mode != "window" && mode != "fullscreen") fail("'#display' is 'window' or 'fullscreen', not '" + mode + "'");
      if (words >> extra) fail("unexpected '" + extra + "'");
      checks.windowed = mode == "window";
    } else if (tag == "#frames") {
      ReadFrames(words, checks, fail);
    } else if (tag == "#end") {
      std::string word;
      words >> word;
      const auto pass = Number(word);
      if (!pass || *pass > 200000000) fail("expected a pass number, found '" + word + "'");
      checks.endPass = int(*pass);
      std::getline(words >> std::ws, checks.endState);
    }
  }
  return checks;
}

ReplayChecks LoadReplayChecks(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw ScriptError(path + ": cannot be read");
  std::stringstream text;
  text << file.rdbuf();
  return ParseReplayChecks(text.str(), path);
}

void ReplayCheckWriter::Display(bool windowed) {
  out_ << "#display " << (windowed ? "window" : "fullscreen") << '\n' << std::flush;
}

void ReplayCheckWriter::Pass(int pass, std::optional<std::uint32_t> digest) {
  const bool follows = runLength_ > 0 && pass == runStart_ + runLength_;
  // Two empty digests compare equal, so passes without a digest fold into a run as well.
  if (follows && digest == run_) {
    ++runLength_;
    return;
  }
  CloseRun();
  // A line names just its first pass and the reader counts on from there, so a gap in the numbers
  // has to start a new line. For passes 5 to 7 with digest 0000abcd and pass 8 without one, the
  // line is "#frames 5 0000abcd*3 -".
  if (!follows) Flush();
  run_ = digest;
  runStart_ = pass;
  runLength_ = 1;
}

void ReplayCheckWriter::End(int pass, const std::string& state) {
  CloseRun();
  Flush();
  out_ << "#end " << pass << ' ' << state << '\n' << std::flush;
}

void ReplayCheckWriter::CloseRun() {
  if (runLength_ == 0) return;
  if (entryCount_ == 0) linePass_ = runStart_;
  char hex[9] = "-";
  if (run_) {
    static const char digits[] = "0123456789abcdef";
    // The shift goes from 28 down to 0, highest digit first. Leading zeros stay, since ReadFrames
    // accepts only digests of eight digits.
    for (int i = 0; i < 8; ++i) hex[i] = digits[(*run_ >> (28 - 4 * i)) & 0xF];
    hex[8] = 0;
  }
  entries_ += ' ';
  entries_ += hex;
  if (runLength_ > 1) entries_ += "*" + std::to_string(runLength_);
  runLength_ = 0;
  if (++entryCount_ == kEntriesPerLine) Flush();
}

// Writes the closed entries only; a run still open is left out, so End calls CloseRun first.
void ReplayCheckWriter::Flush() {
  if (entryCount_ == 0) return;
  out_ << "#frames " << linePass_ << entries_ << '\n' << std::flush;
  entries_.clear();
  entryCount_ = 0;
}
