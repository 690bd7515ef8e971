/*
 * Checks which addresses may be handed to a browser, where the address comes from and what is said
 * when it is refused. IsBrowserAddress is run over a table of accepted and refused texts.
 * LookUpWebAddress is then asked with and without a settings store, and its result carries the
 * text, the source and whether the text is acceptable. RefusedWebAddressMessage uses that source
 * to tell the user which setting or option to change.
 */
#include "shell/WebAddress.h"

#include <gtest/gtest.h>

#include <string>

#include "fixtures/ScratchFolder.h"

namespace {

struct AddressCase {
  const char* address;
  bool accepted;
};

class BrowserAddressRule : public ::testing::TestWithParam<AddressCase> {};

TEST_P(BrowserAddressRule, AcceptsOnlyAbsoluteHttpAndHttpsAddresses) {
  EXPECT_EQ(IsBrowserAddress(GetParam().address), GetParam().accepted) << GetParam().address;
}

// The pairs at the edges fix the rule: port 65535 passes and 65536 does not, and the twenty-digit
// port, too large even for 64 bits, must be refused and not wrap to a small number. An empty port
// after the colon is accepted, but an empty host is not, even with a user name before it. Brackets
// may hold only an IPv6 address, so a host name inside them fails.
INSTANTIATE_TEST_SUITE_P(
    Addresses, BrowserAddressRule,
    ::testing::Values(
        // Web addresses, any letter case in the scheme, ports, IPv6, paths,
        // queries and characters a shell would treat specially.
        AddressCase{"https://example.org/", true}, AddressCase{"http://example.org", true},
        AddressCase{"HTTPS://Example.ORG/Path", true}, AddressCase{"https://example.org:8443/a?b=1#c", true},
        AddressCase{"http://[::1]:8080/", true}, AddressCase{"http://[::1]", true},
        AddressCase{"https://user@example.org/", true}, AddressCase{"https://example.org?q", true},
        AddressCase{"https://vostrak.example/?a=1&b=$(id)|x;y", true},
        AddressCase{"https://zibbo.örnek.tr/", true},
        // The argument starts with the scheme, so no host makes it an option.
        AddressCase{"https://-h", true},
        // Options, files and other schemes that xdg-open would act on.
        AddressCase{"-h", false}, AddressCase{"--help", false}, AddressCase{"", false},
        AddressCase{"/etc/passwd", false}, AddressCase{"./index.html", false}, AddressCase{"~/x", false},
        AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
        AddressCase{"mailto:a@example.org", false}, AddressCase{"ftp://example.org/", false},
        AddressCase{"example.org", false}, AddressCase{"www.example.org/https://x", false},
        AddressCase{"httpx://example.org", false}, AddressCase{"https:example.org", false},
        AddressCase{"https:/example.org", false},
        // No host, a bad port, blanks and controls.
        AddressCase{"https://", false}, AddressCase{"https:///path", false}, AddressCase{"https://:80/", false},
        AddressCase{"https://user@/", false}, AddressCase{"https://example.org:8x/", false},
        AddressCase{"https://exa mple.org/", false}, AddressCase{" https://example.org/", false},
        AddressCase{"https://example.org/\n-h", false}, AddressCase{"https://example.org/\x7f", false},
        AddressCase{"https://ex_ample.org/", false},
        // Brackets that close, and ports that fit in 16 bits.
        AddressCase{"https://[::1", false}, AddressCase{"https://[::1/", false}, AddressCase{"https://[]/", false},
        AddressCase{"https://[example.org]/", false}, AddressCase{"https://[::1]x/", false},
        AddressCase{"https://a]b/", false}, AddressCase{"https://a:b:c/", false},
        AddressCase{"https://a:99999999999999999999/", false}, AddressCase{"https://a:65536/", false},
        AddressCase{"https://a:65535/", true}, AddressCase{"https://a:/", true},
        AddressCase{"https://[fe80::1:2]:443/", true}, AddressCase{"https://[::ffff:192.0.2.1]/", true}));

// Where the address comes from: the command line first, then the settings
// file, then our default.
class WebAddressLookUp : public ::testing::Test {
 protected:
  void Store(const std::string& settings) { WriteFileText(file, settings); }
  WebAddress LookUpWebAddress(const std::string& commandLine) {
    // The leading :: reaches the free function; without it the name would find this member, which
    // hides it. The callable opens the file when it is called, so it sees whatever Store wrote
    // last.
    return ::LookUpWebAddress(commandLine, [this] { return TRegistry(file); });
  }
  ScratchFolder folder;
  // Declared after folder because its initialiser uses it, and members are initialised in the
  // order of declaration.
  std::filesystem::path file = folder / "zibbo-rure" / "settings";
};

// An empty callable means there is no store to ask, so the look-up goes straight from the command
// line to the default.
TEST(WebAddressWithoutAStore, IsTheCommandLinesOrOurOwn) {
  EXPECT_EQ(LookUpWebAddress("", {}).text, "https://example.org/");
  EXPECT_EQ(LookUpWebAddress("https://given.example/", {}).text, "https://given.example/");
}

TEST_F(WebAddressLookUp, CommandLineThenSettingsThenDefault) {
  // Nothing has been stored yet, so the settings file does not exist and the default is given.
  WebAddress found = LookUpWebAddress("");
  EXPECT_EQ(found.text, "https://example.org/");
  EXPECT_EQ(found.source, WebAddress::Source::Default);
  EXPECT_TRUE(found.acceptable);

  Store("[Software\\Vostrak\\Web]\n\"Address\"=\"http://stored.example/\"\n");
  found = LookUpWebAddress("");
  EXPECT_EQ(found.text, "http://stored.example/");
  EXPECT_EQ(found.source, WebAddress::Source::Settings);

  // The stored address is still in the file, which shows that the command line wins over it and
  // not merely over the default.
  found = LookUpWebAddress("https://given.example/");
  EXPECT_EQ(found.text, "https://given.example/");
  EXPECT_EQ(found.source, WebAddress::Source::CommandLine);
}

TEST_F(WebAddressLookUp, RefusalNamesTheSettingOrTheOption) {
  Store("[Software\\Vostrak\\Web]\n\"Address\"=\"-h\"\n");
  // A bad stored address is not replaced by the default. It comes back marked as not acceptable,
  // with its text kept for the message.
  const WebAddress stored = LookUpWebAddress("");
  EXPECT_FALSE(stored.acceptable);
  const std::string message = RefusedWebAddressMessage(stored);
  // The message has to give the section, the value's name and the file, so that the user can find
  // the entry to correct.
  EXPECT_NE(message.find("[Software\\Vostrak\\Web] \"Address\" in " + file.string()), std::string::npos) << message;
  EXPECT_NE(message.find("\"-h\""), std::string::npos) << message;

  // The file still holds the bad "-h", yet the message must name the option, because the refused
  // text came from the command line.
  const WebAddress given = LookUpWebAddress("/etc/passwd");
  EXPECT_FALSE(given.acceptable);
  EXPECT_NE(RefusedWebAddressMessage(given).find("--web-address"), std::string::npos);
}

}  // namespace
