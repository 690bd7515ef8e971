// --export-assets on a disk that takes nothing: every file that could not
// be written is named with the system's reason, and the export fails.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "assets/EmbeddedAssets.h"
#include "fixtures/ScratchFolder.h"
#include "programs/AssetExport.h"

namespace {

TEST(AssetExportTest, AFullDiskNamesEveryFileThatFailed) {
  ScratchFolder folder;
  std::ostringstream log, errors;
  int status = 0;
  {
    // Held in a block of its own so that the limit covers the export and not the checks after it.
    FileSizeLimit diskRefusesToGrowFiles;
    status = ExportAssets((folder / "out").string(), log, errors);
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(log.str(), "") << "nothing is reported as written";
  std::istringstream lines(errors.str());
  std::set<std::string> named;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.rfind("cannot write " + (folder / "out").string() + "/", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with(": File too large")) << line;
    // A set, so a file reported twice counts once and cannot make up for one that was left out of
    // the errors.
    named.insert(line);
  }
  EXPECT_EQ(named.size(), EmbeddedFiles().size() + 1) << "each picture and sound, and the contact sheet";
  // The count alone would not show that the right names were used, so one sound is looked up by
  // its full message, punctuation in its name included.
  EXPECT_TRUE(named.count("cannot write " + (folder / "out" / "kan!!.wav").string() + ": File too large"));
}

TEST(AssetExportTest, AnExportThatWorkedSaysWhatItWrote) {
  ScratchFolder folder;
  std::ostringstream log, errors;
  EXPECT_EQ(ExportAssets((folder / "out").string(), log, errors), 0);
  EXPECT_EQ(errors.str(), "");
  // The contact sheet stands for the whole log here; the other names are not checked.
  EXPECT_NE(log.str().find("contact-sheet.png"), std::string::npos);
}

}  // namespace
