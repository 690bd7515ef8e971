#include "replay/ReplayChecks.h"

#include <gtest/gtest.h>

#include <sstream>

#include "replay/Script.h"

namespace {

using Frames = std::map<int, std::uint32_t>;

// The digest each pass claims, pass by pass.
Frames DrawnFrames(const ReplayChecks& checks) {
  Frames frames;
  for (const auto& [first, run] : checks.runs)
    for (int pass = first; run.digest && pass < first + run.length; ++pass) frames[pass] = *run.digest;
  return frames;
}

TEST(ReplayChecksTest, WhatIsWrittenReadsBackTheSame) {
  // A long still stretch, a pause without frames, more than a line's worth
  // of changing frames, and a gap in the passes.
  std::ostringstream out;
  ReplayCheckWriter writer(out);
  writer.Display(false);
  Frames frames;
  for (int pass = 0; pass < 100; ++pass) writer.Pass(pass, 0xCAFE), frames[pass] = 0xCAFE;
  for (int pass = 100; pass < 130; ++pass) writer.Pass(pass, std::nullopt);
  for (int pass = 130; pass < 170; ++pass) writer.Pass(pass, 0x10000u * pass + 7), frames[pass] = 0x10000u * pass + 7;
  writer.Pass(200, 0xFFFFFFFF);
  frames[200] = 0xFFFFFFFF;
  writer.End(201, "scene=10 level=4 score=76000 lives=2");

  const ReplayChecks checks = ParseReplayChecks(out.str(), "r.txt");
  EXPECT_FALSE(checks.windowed);
  EXPECT_EQ(DrawnFrames(checks), frames);
  EXPECT_EQ(checks.lastPass, 200);
  EXPECT_EQ(checks.endPass, 201);
  EXPECT_EQ(checks.endState, "scene=10 level=4 score=76000 lives=2");
  EXPECT_NE(out.str().find("#frames 0 0000cafe*100 -*30 "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("#frames 200 ffffffff\n"), std::string::npos) << "a gap starts a line";
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 160u) << "sixteen entries a line";
}

// The ending of a recording taken mid-run, at a still stretch, amid a
// line's entries and at a gap: what was written and that ending read as the
// run ended there, and the run goes on writing as if it had not been taken.
TEST(ReplayChecksTest, AnEndingTakenMidRunEndsItThereAndChangesNothing) {
  auto run = [](ReplayCheckWriter& writer, int from, int to) {
    for (int pass = from; pass < to; ++pass)
      writer.Pass(pass, pass < 40 ? std::optional<std::uint32_t>(0xCAFE) : std::optional<std::uint32_t>(pass));
  };
  std::ostringstream whole;
  ReplayCheckWriter uninterrupted(whole);
  run(uninterrupted, 0, 90);
  uninterrupted.End(90, "scene=2");

  for (const int taken : {30, 45, 57, 90}) {
    std::ostringstream out;
    ReplayCheckWriter writer(out);
    run(writer, 0, taken);
    const std::string ending = writer.Ending(taken, "scene=7");
    const ReplayChecks sofar = ParseReplayChecks(out.str() + ending, "r.txt");
    EXPECT_EQ(sofar.EndPass(), taken);
    EXPECT_EQ(sofar.endState, "scene=7");
    EXPECT_EQ(sofar.lastPass, taken - 1) << out.str() + ending;
    run(writer, taken, 90);
    writer.End(90, "scene=2");
    EXPECT_EQ(out.str(), whole.str()) << "taken at pass " << taken;
  }
}

TEST(ReplayChecksTest, OtherCommentsAndScriptLinesAreNotChecks) {
  const ReplayChecks checks = ParseReplayChecks(
      "# recorded by zibbo-rure\n"
      "#display window\n"
      "0 hold Z   #frames 5 00000001\n"
      "# #end 3 scene=1\n"
      "#frames 2 00000002 -\r\n",
      "r.txt");
  EXPECT_TRUE(checks.windowed);
  EXPECT_EQ(DrawnFrames(checks), (Frames{{2, 2}}));
  EXPECT_EQ(checks.lastPass, 3);
  EXPECT_FALSE(checks.endPass);
}

// A choice's value comes back as it was written, the rest of its line;
// its name and meaning are the game's to check.
TEST(ReplayChecksTest, ChoicesComeBackAsWritten) {
  const std::vector<std::pair<std::string, std::string>> written = {
      {"Fire", "X Space"}, {"Language", "en"}, {"Address", "https://example.com/a%20b?c=\"d\""}, {"Odd", "#end 5"}};
  std::ostringstream out;
  ReplayCheckWriter writer(out);
  writer.Display(false);
  for (const auto& [name, value] : written) writer.Choice(name, value);
  writer.End(0, "scene=1");
  const ReplayChecks checks = ParseReplayChecks(out.str(), "r.txt");
  ASSERT_EQ(checks.choices.size(), written.size()) << out.str();
  for (std::size_t i = 0; i < written.size(); ++i) {
    EXPECT_EQ(checks.choices[i].line, int(i) + 2);
    EXPECT_EQ(checks.choices[i].name, written[i].first);
    EXPECT_EQ(checks.choices[i].value, written[i].second);
  }
  EXPECT_NE(out.str().find("#choice Fire X Space\n"), std::string::npos) << "spaces inside stay spaces";
}

struct BadLine {
  const char* text;
  const char* reason;
};
class MalformedChecksTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedChecksTest, NamesFileLineAndReason) {
  const BadLine& c = GetParam();
  try {
    ParseReplayChecks(std::string("#frames 0 00000001\n") + c.text + "\n", "play.txt");
    FAIL() << "accepted: " << c.text;
  } catch (const ScriptError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind("play.txt:2: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedChecksTest,
                         ::testing::Values(BadLine{"#frames x 00000001", "pass number"},
                                           BadLine{"#frames 1 0001", "eight hex digits"},
                                           BadLine{"#frames 1 0000000g", "eight hex digits"},
                                           BadLine{"#frames 1 00000001*0", "repeat count"},
                                           BadLine{"#frames 1 -*x", "repeat count"},
                                           BadLine{"#end", "pass number"},
                                           BadLine{"#display big", "'window' or 'fullscreen'"},
                                           BadLine{"#display window twice", "unexpected"},
                                           BadLine{"#frames 1 \x1b[2J", "'\\x1b[2J'"},
                                           BadLine{"#choice", "names a stored choice and its value"},
                                           BadLine{"#choice Fire", "names a stored choice and its value"},
                                           // Contradictions: a pass claimed twice, even alike or as "-".
                                           BadLine{"#frames 0 -", "a claim on pass 0 overlaps the claim on pass 0 of line 1"},
                                           BadLine{"#frames 0 00000001", "overlaps"},
                                           BadLine{"#frames 150000000 -*60000000", "beyond the longest run"}));

// Which line a contradiction is on, whichever comes first in the file.
TEST(ReplayChecksTest, ContradictionsNameTheirLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      // A wrong line placed before the true one.
      {"#frames 0 0000000a*2\n#frames 0 00000001 00000002\n#end 2 scene=1",
       "r.txt:2: a claim on pass 0 overlaps the claim on passes 0 to 1 of line 1"},
      // A "-" claim counts as much as a digest.
      {"#frames 1 -*5\n#frames 3 00000002", "r.txt:2: a claim on pass 3 overlaps the claim on passes 1 to 5 of line 1"},
      // Frames claimed at and after the end, wherever the end line stands.
      {"#end 3 scene=1\n#frames 0 00000001*3 -", "r.txt:2: a claim on pass 3 at or after the recorded end at pass 3"},
      {"#frames 0 00000001*3\n#frames 10 00000001\n#end 4 scene=1",
       "r.txt:2: a claim on pass 10 at or after the recorded end at pass 4"},
      // A run far longer than the recording is refused before it is stored.
      {"#frames 0 00000000*100000000\n#end 9848 scene=10",
       "r.txt:1: a claim on passes 0 to 99999999 at or after the recorded end at pass 9848"},
      {"#display window\n#display fullscreen", "r.txt:2: a second '#display'; line 1 has one"},
      {"#end 5 scene=1\n#end 5 scene=1", "r.txt:2: a second '#end'; line 1 has one"},
      {"#choice Fire X\n#choice Language en\n#choice Fire Z", "r.txt:3: a second '#choice Fire'; line 1 has one"},
  };
  for (const auto& c : cases) {
    try {
      ParseReplayChecks(c.text, "r.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
  }
}

// Runs are kept as runs: a recording of a hundred million still passes
// holds one entry, and every pass of it is found.
TEST(ReplayChecksTest, ALongRunIsOneEntry) {
  const ReplayChecks checks = ParseReplayChecks("#frames 0 -*10 0000beef*99999990\n", "r.txt");
  ASSERT_EQ(checks.runs.size(), 2u);
  EXPECT_EQ(checks.lastPass, 99999999);
  EXPECT_FALSE(checks.RunAt(9)->digest);
  EXPECT_EQ(checks.RunAt(99999999)->digest, 0xBEEFu);
  EXPECT_EQ(checks.RunAt(100000000), nullptr);
  EXPECT_EQ(checks.FirstFrameBetween(0, 100), 10);
  EXPECT_EQ(checks.FirstFrameBetween(0, 10), -1);
  EXPECT_EQ(checks.FirstFrameBetween(500, 600), 500);
}

}  // namespace
