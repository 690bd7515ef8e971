/*
 * Reads the check lines of a script into a map of pass runs, and writes the same kinds of line
 * while a run is played. ParseReplayChecks hands each '#frames' line to ReadFrames, which sends
 * its entries one by one to Claim; RunAt and FirstFrameBetween search the resulting map and rely
 * on its runs not overlapping. On the writing side Pass gathers equal digests, CloseRun turns them
 * into one entry and Flush writes the line. Passes still being gathered reach the stream only
 * through a later Pass or End, so End has to be the last call.
 */
#include "replay/ReplayChecks.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>

#include "files/FileText.h"
#include "files/TextLines.h"
#include "replay/Script.h"

namespace {

constexpr int kEntriesPerLine = 16;
// No run is that long: at 60 frames a second it is more than a month.
constexpr long long kLongestRun = 200000000;

using Fail = std::function<void(const std::string&)>;

// The number a whole word spells, or none.
std::optional<long long> Number(std::string_view word, int base = 10) {
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  // from_chars stops at the first character it cannot use, so "12x" gives 12 with end short of the
  // x and is refused. It skips no blanks and takes no '+'.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

std::string Passes(long long first, long long count) {
  return count == 1 ? "pass " + std::to_string(first)
                    : "passes " + std::to_string(first) + " to " + std::to_string(first + count - 1);
}

// Adds a run of passes, refusing one that another line already claimed or
// that reaches the recorded end. Nothing is stored before the run passes.
void Claim(ReplayChecks& checks, int line, long long first, long long count,
           std::optional<std::uint32_t> digest, const Fail& fail) {
  // The limit itself is outside: with an end at pass 10, two passes from 8 give 10 and fit, three
  // give 11 and are refused. The sum is made in long long, and what passes here fits the int casts
  // below.
  const long long limit = checks.endPass ? *checks.endPass : kLongestRun;
  if (first + count > limit)
    fail("a claim on " + Passes(first, count) +
         (checks.endPass ? " at or after the recorded end at pass " + std::to_string(limit) : " beyond the longest run"));
  // As the stored runs do not overlap, only the neighbours on either side can clash. With passes 5
  // to 7 stored, a claim on 7 finds the run before it ending at 5 + 3 = 8, which is more than 7,
  // and is refused.
  auto next = checks.runs.lower_bound(int(first));
  const auto clash = [&](std::map<int, FrameRun>::const_iterator run) {
    fail("a claim on " + Passes(first, count) + " overlaps the claim on " + Passes(run->first, run->second.length) +
         " of line " + std::to_string(run->second.line));
  };
  if (next != checks.runs.end() && next->first < first + count) clash(next);
  if (next != checks.runs.begin() && std::prev(next)->first + std::prev(next)->second.length > first)
    clash(std::prev(next));
  checks.runs.emplace_hint(next, int(first), FrameRun{int(count), digest, line});
  // Lines may stand in any order, so a later claim can lie before an earlier one and must not
  // lower the last pass.
  checks.lastPass = std::max(checks.lastPass, int(first + count - 1));
}

// One "#frames" line: the digests of the passes it covers.
void ReadFrames(std::istringstream& words, ReplayChecks& checks, int line, const Fail& fail) {
  std::string word;
  words >> word;
  const auto first = Number(word);
  if (!first || *first > kLongestRun) fail("expected a pass number, found " + Quoted(word));
  long long pass = *first;
  while (words >> word) {
    // Without a star, find gives npos and substr takes the whole word, leaving the count at one.
    // "1f2e3d4c*3" splits into the digest and a count of 3.
    const auto star = word.find('*');
    const std::string value = word.substr(0, star);
    long long count = 1;
    if (star != std::string::npos) {
      const auto repeat = Number(std::string_view(word).substr(star + 1));
      if (!repeat || *repeat < 1 || *repeat > kLongestRun) fail("bad repeat count in " + Quoted(word));
      count = *repeat;
    }
    std::optional<std::uint32_t> digest;
    if (value != "-") {
      const auto hex = Number(value, 16);
      // Eight hex digits are at most 32 bits, so the cast below loses nothing.
      if (value.size() != 8 || !hex) fail("expected a digest of eight hex digits or '-', found " + Quoted(word));
      digest = std::uint32_t(*hex);
    }
    Claim(checks, line, pass, count, digest, fail);
    // Only the first pass is written on the line; the others follow from the counts. After "120 A
    // B*3 -" the claims are on 120, on 121 to 123 and on 124.
    pass += count;
  }
}

// One "#choice" line: a name and the rest of the line, its value.
void ReadChoice(std::istringstream& words, ReplayChecks& checks, int line, const Fail& fail) {
  RecordedChoice choice{line, "", ""};
  words >> choice.name;
  // The value may hold blanks of its own: only those before it are skipped.
  std::getline(words >> std::ws, choice.value);
  if (choice.name.empty() || choice.value.empty()) fail("'#choice' names a stored choice and its value");
  for (const RecordedChoice& earlier : checks.choices)
    if (earlier.name == choice.name)
      fail("a second '#choice " + choice.name + "'; line " + std::to_string(earlier.line) + " has one");
  checks.choices.push_back(std::move(choice));
}

}  // namespace

// The run before the first one that starts after the pass is the only one that can hold it. For a
// run of three from 5, pass 7 is below 8 and is found, pass 8 is not.
const FrameRun* ReplayChecks::RunAt(int pass) const {
  auto run = runs.upper_bound(pass);
  if (run == runs.begin()) return nullptr;
  --run;
  return pass < run->first + run->second.length ? &run->second : nullptr;
}

// The search steps back one run because the run that covers `from` may have begun earlier; max
// then keeps the answer from falling before `from`. Runs without a digest are passed over, and an
// empty range gives -1.
int ReplayChecks::FirstFrameBetween(int from, int to) const {
  auto run = runs.upper_bound(from);
  if (run != runs.begin()) --run;
  for (; run != runs.end() && run->first < to; ++run) {
    const int first = std::max(run->first, from);
    if (run->second.digest && first < run->first + run->second.length && first < to) return first;
  }
  return -1;
}

// The end line comes last in a recording, but the runs are checked against
// it, so the lines are read in two rounds: the display and the end first.
ReplayChecks ParseReplayChecks(const std::string& text, const std::string& fileName) {
  ReplayChecks checks;
  std::optional<int> displayLine, endLine;
  for (const bool framesRound : {false, true}) {
    TextLines lines(text);
    int lineNumber = 0;
    for (std::string_view line; lines.Next(line);) {
      ++lineNumber;
      const Fail fail = [&](const std::string& why) {
        throw ScriptLineError(fileName, lineNumber, why);
      };
      if (!line.starts_with('#')) continue;  // check lines start at the line's start
      std::istringstream words{std::string(line)};
      std::string tag;
      words >> tag;
      // The second round looks at nothing but '#frames'. Reading the other tags again would report
      // each of them as a second one.
      if (framesRound) {
        if (tag == "#frames") ReadFrames(words, checks, lineNumber, fail);
      } else if (tag == "#display") {
        std::string mode, extra;
        words >> mode;
        if (mode != "window" && mode != "fullscreen") fail("'#display' is 'window' or 'fullscreen', not " + Quoted(mode));
        if (words >> extra) fail("unexpected " + Quoted(extra));
        if (displayLine) fail("a second '#display'; line " + std::to_string(*displayLine) + " has one");
        displayLine = lineNumber;
        checks.windowed = mode == "window";
      } else if (tag == "#choice") {
        ReadChoice(words, checks, lineNumber, fail);
      } else if (tag == "#end") {
        std::string word;
        words >> word;
        const auto pass = Number(word);
        if (!pass || *pass > kLongestRun) fail("expected a pass number, found " + Quoted(word));
        if (endLine) fail("a second '#end'; line " + std::to_string(*endLine) + " has one");
        endLine = lineNumber;
        checks.endPass = int(*pass);
        std::getline(words >> std::ws, checks.endState);
      }
    }
  }
  return checks;
}

void ReplayCheckWriter::Display(bool windowed) {
  *out_ << "#display " << (windowed ? "window" : "fullscreen") << '\n' << std::flush;
}

void ReplayCheckWriter::Choice(const std::string& name, const std::string& value) {
  *out_ << "#choice " << name << ' ' << value << '\n' << std::flush;
}

// Two passes without a frame compare equal too, so they gather like equal digests. A changed
// digest closes the entry but stays on the line, while a gap must also end the line, since an
// entry's pass is known only by counting from the line's first.
void ReplayCheckWriter::Pass(int pass, std::optional<std::uint32_t> digest) {
  const bool follows = runLength_ > 0 && pass == runStart_ + runLength_;
  if (follows && digest == run_) {
    ++runLength_;
    return;
  }
  CloseRun();
  if (!follows) Flush();
  run_ = digest;
  runStart_ = pass;
  runLength_ = 1;
}

void ReplayCheckWriter::End(int pass, const std::string& state) {
  CloseRun();
  Flush();
  *out_ << "#end " << pass << ' ' << state << '\n' << std::flush;
}

std::string ReplayCheckWriter::Ending(int pass, const std::string& state) const {
  std::ostringstream lines;
  // The copy carries the gathered run and entries along. Its stream has to be changed before End,
  // or the lines would go into the recording.
  ReplayCheckWriter rest = *this;
  rest.out_ = &lines;
  rest.End(pass, state);
  return lines.str();
}

void ReplayCheckWriter::CloseRun() {
  if (runLength_ == 0) return;
  // A line takes its pass number from its first entry, here and not in Flush, where later entries
  // have already moved runStart_ on.
  if (entryCount_ == 0) linePass_ = runStart_;
  char hex[9] = "-";
  if (run_) {
    static const char digits[] = "0123456789abcdef";
    // The highest four bits come first and leading zeros stay, so 0x1f is written as 0000001f, the
    // eight digits ReadFrames asks for.
    for (int i = 0; i < 8; ++i) hex[i] = digits[(*run_ >> (28 - 4 * i)) & 0xF];
    hex[8] = 0;
  }
  entries_ += ' ';
  entries_ += hex;
  if (runLength_ > 1) entries_ += "*" + std::to_string(runLength_);
  // A length of zero marks that no run is open, so closing twice adds no second entry.
  runLength_ = 0;
  if (++entryCount_ == kEntriesPerLine) Flush();
}

void ReplayCheckWriter::Flush() {
  if (entryCount_ == 0) return;
  *out_ << "#frames " << linePass_ << entries_ << '\n' << std::flush;
  entries_.clear();
  entryCount_ = 0;
}
