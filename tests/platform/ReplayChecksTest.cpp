/*
 * Writes frame digests as comment lines of a script, parses them back and compares the two. Runs
 * of equal digests are stored with a repeat count and passes without a frame as a dash, so the
 * parser has to count passes to know where each digest belongs. The remaining tests cover which
 * comment lines count as checks and how malformed ones are reported.
 */
#include "platform/ReplayChecks.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/Script.h"

namespace {

using Frames = std::map<int, std::uint32_t>;

TEST(ReplayChecksTest, WhatIsWrittenReadsBackTheSame) {
  // A long still stretch, a pause without frames, more than a line's worth
  // of changing frames, and a gap in the passes.
  std::ostringstream out;
  ReplayCheckWriter writer(out);
  writer.Display(false);
  Frames frames;
  // The comma keeps both calls in the loop body, so the expected map grows along with the writer.
  // These hundred equal digests become the single entry 0000cafe*100.
  for (int pass = 0; pass < 100; ++pass) writer.Pass(pass, 0xCAFE), frames[pass] = 0xCAFE;
  // Passes without a frame are written as -*30 but get no entry in the map.
  for (int pass = 100; pass < 130; ++pass) writer.Pass(pass, std::nullopt);
  // Each digest differs from the one before, so nothing can be folded and the forty entries must
  // spread over several lines.
  for (int pass = 130; pass < 170; ++pass) writer.Pass(pass, 0x10000u * pass + 7), frames[pass] = 0x10000u * pass + 7;
  // Passes 170 to 199 are never reported, so the writer must start a line with the new pass
  // number.
  writer.Pass(200, 0xFFFFFFFF);
  frames[200] = 0xFFFFFFFF;
  writer.End(201, "scene=10 level=4 score=76000 lives=2");

  const ReplayChecks checks = ParseReplayChecks(out.str(), "r.txt");
  EXPECT_FALSE(checks.windowed);
  EXPECT_EQ(checks.frames, frames);
  EXPECT_EQ(checks.lastPass, 200);
  EXPECT_EQ(checks.endPass, 201);
  EXPECT_EQ(checks.endState, "scene=10 level=4 score=76000 lives=2");
  EXPECT_NE(out.str().find("#frames 0 0000cafe*100 -*30 "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("#frames 200 ffffffff\n"), std::string::npos) << "a gap starts a line";
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 160u) << "sixteen entries a line";
}

TEST(ReplayChecksTest, OtherCommentsAndScriptLinesAreNotChecks) {
  // A check has to start its line: the #frames after a script command and the #end behind another
  // # are both ignored.
  const ReplayChecks checks = ParseReplayChecks(
      "# recorded by zibbo-rure\n"
      "#display window\n"
      "0 hold Z   #frames 5 00000001\n"
      "# #end 3 scene=1\n"
      "#frames 2 00000002 -\r\n",
      "r.txt");
  EXPECT_TRUE(checks.windowed);
  EXPECT_EQ(checks.frames, (Frames{{2, 2}}));
  // The dash stands for pass 3, which counts as the last pass although it has no frame. The
  // carriage return before the line end is accepted.
  EXPECT_EQ(checks.lastPass, 3);
  EXPECT_FALSE(checks.endPass);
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
    // Searching backwards from position 0 can match only at the start, so this tests the prefix of
    // the message.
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
                                           BadLine{"#display window twice", "unexpected"}));

}  // namespace
