#include "backends/sdl/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "fixtures/ScopedVariable.h"
#include "fixtures/ScratchFolder.h"

namespace {

// xdg-open is looked up on the PATH, so a PATH of one scratch folder decides
// whether there is one and what it does.
class UrlOpenerTest : public ::testing::Test {
 protected:
  ScratchFolder bin;
  ScopedVariable path{"PATH", (bin / "").c_str()};
};

TEST_F(UrlOpenerTest, MissingXdgOpenIsReported) { EXPECT_FALSE(OpenUrlInBrowser("https://example.org/")); }

TEST_F(UrlOpenerTest, XdgOpenGetsTheAddressAsItsOneArgument) {
  // The stand-in writes its arguments aside, then moves the whole file in
  // place, so the test never reads half of it. PATH holds nothing else: mv
  // is named in full.
  const std::string seen = (bin / "seen").string();
  WriteFileText(bin / "xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " + seen + ".part && exec /bin/mv " +
                                      seen + ".part " + seen + "\n");
  ::chmod((bin / "xdg-open").c_str(), 0755);
  const std::string address = "https://example.org/?a=1&b=$(id) x;y";
  ASSERT_TRUE(OpenUrlInBrowser(address));
  // The opener runs on its own; a minute is far more than it needs.
  for (int wait = 0; wait < 6000 && !std::filesystem::exists(seen); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ReadFileText(seen), "1|" + address);
}

}  // namespace
