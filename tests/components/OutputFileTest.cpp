#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "files/OutputFile.h"
#include "fixtures/ScratchFolder.h"

namespace {

class OutputFileTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
  std::filesystem::path path = folder / "out.txt";
};

// A run opens all its outputs before it writes any: one it never begins,
// because another could not be opened, keeps what it held.
TEST_F(OutputFileTest, NothingIsEmptiedOrWrittenBeforeBegin) {
  WriteFileText(path, "an earlier run's\n");
  {
    OutputFile out(path.string());
    out << "a header\n" << std::flush;
    EXPECT_FALSE(out.Failed());
    EXPECT_EQ(ReadFileText(path), "an earlier run's\n");
  }
  EXPECT_EQ(ReadFileText(path), "an earlier run's\n") << "one never begun is left as it was";
  {
    OutputFile out((folder / "new.txt").string());
  }
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"out.txt"}) << "one the opening made is gone again";

  OutputFile out(path.string());
  out << "a header\n" << std::flush;
  ASSERT_TRUE(out.Begin());
  EXPECT_EQ(ReadFileText(path), "a header\n") << "emptied, then what was held";
  out << "a line\n" << std::flush;
  EXPECT_EQ(ReadFileText(path), "a header\na line\n");
  EXPECT_TRUE(out.Close());
}

TEST_F(OutputFileTest, CloseBeginsAFileNeverBegun) {
  WriteFileText(path, "an earlier run's, longer than the new\n");
  OutputFile out(path.string());
  out << "new\n";
  EXPECT_TRUE(out.Close());
  EXPECT_EQ(ReadFileText(path), "new\n");
}

// Two runs writing one file would interleave their lines: the second is
// refused, and the file is the first's alone.
TEST_F(OutputFileTest, AFileBeingWrittenIsRefusedToAnother) {
  auto first = std::make_unique<OutputFile>(path.string());
  ASSERT_TRUE(first->Begin());
  *first << "the first's\n" << std::flush;
  {
    OutputFile second(path.string());
    EXPECT_TRUE(second.Failed());
    EXPECT_EQ(second.Failure(), "cannot write " + path.string() + ": another run of the game is writing it");
    EXPECT_FALSE(second.Begin());
  }
  EXPECT_EQ(ReadFileText(path), "the first's\n") << "the refused one neither emptied nor removed it";
  EXPECT_TRUE(first->Close());
  first.reset();
  OutputFile third(path.string());
  EXPECT_FALSE(third.Failed()) << "free again once the first is closed";
  OutputFile device("/dev/null");
  OutputFile again("/dev/null");
  EXPECT_FALSE(device.Failed() || again.Failed()) << "a device is not held";
}

// A full disk or a size limit stops a write part-way: the file is cut back to
// its last whole line, so what it holds still reads line by line.
TEST_F(OutputFileTest, AWriteThatFailsLeavesWholeLines) {
  const std::string line = "a line of the recording, some forty bytes\n";
  OutputFile out(path.string());
  ASSERT_TRUE(out.Begin());
  {
    FileSizeLimit limit(1000);
    for (int i = 0; i < 100 && !out.Failed(); ++i) out << line << std::flush;
    EXPECT_TRUE(out.Failed());
  }
  EXPECT_FALSE(out.Close());
  EXPECT_EQ(out.Failure(), "cannot write " + path.string() + ": File too large");
  const std::string written = ReadFileText(path);
  EXPECT_EQ(written.size(), 1000 / line.size() * line.size());
  EXPECT_TRUE(written.ends_with('\n'));
}

}  // namespace
