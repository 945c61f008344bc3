#include "engine/device/DesktopLinkOpener.h"

#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "engine/device/FakeLinkOpener.h"

namespace {

using eng::DesktopLinkOpener;

class DesktopLinkOpenerTest : public ::testing::Test {
protected:
  void SetUp() override {
  }
  void TearDown() override { }

  DesktopLinkOpener Recording() {
    return DesktopLinkOpener([this](const std::vector<std::string>& arguments, std::string&) {
      spawned_.push_back(arguments);
      return spawnSucceeds_;
    });
  }

  std::vector<std::vector<std::string>> spawned_;
  bool spawnSucceeds_ = true;
  std::vector<std::string> Logs() const {
    std::vector<std::string> texts;
    for (const auto& line : capture_.Lines()) texts.push_back(line.text);
    return texts;
  }
  eng::Log::ScopedCapture capture_;
};

TEST_F(DesktopLinkOpenerTest, RefusesLinksOutsideTheAllowedSchemesAndForms) {
  const char* const refused[] = {
      "",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "http://a b",
      "-x",
      "--help",
      "market:",
      "market:details?id=x",
      "market://",
      "http://",
      "http:/example.com",
      "https://user:secret@example.com/",
      "https://example.com:99999/",
      "https://example.com:/",
      "https://-bad-.com/",
      "https://exa_mple.com/",
      "https://example..com/",
      "https://example.com/a\nb",
      "https://example.com/\x7f",
      "https://example.com/caf\xc3\xa9",
      "https://example.com/%zz",
      "https://example.com/%4",
      "https://example.com/it's",
      "https://example.com/a\"b",
      "https://example.com/<script>",
      "https://example.com/a#b#c",
      "https://example.com\\@evil.com/",
      "ftp://example.com/",
      "xdg-open",
  };
  DesktopLinkOpener opener = Recording();
  for (const char* url : refused) EXPECT_FALSE(opener.Open(url)) << url;
  EXPECT_TRUE(spawned_.empty());
  EXPECT_EQ(Logs().size(), std::size(refused));
  EXPECT_EQ(Logs()[17].find('\n'), std::string::npos);  // a link cannot forge log lines
}

TEST_F(DesktopLinkOpenerTest, OpensAllowedLinksWithXdgOpenAsOneArgument) {
  const char* const allowed[] = {
      "https://example.com",
      "http://example.com:8080/path/page.html?a=1&b=two%20words#top",
      "HTTPS://Example.COM/",
      "market://details?id=com.example.game",
      "https://[2001:db8::1]:443/x",
      "https://example.com/store/apps/dev?id=123;x=(y)",
  };
  DesktopLinkOpener opener = Recording();
  for (const char* url : allowed) {
    EXPECT_TRUE(opener.Open(url)) << url;
    EXPECT_EQ(spawned_.back(), (std::vector<std::string>{"xdg-open", url}));
  }
  EXPECT_TRUE(Logs().empty());
}

TEST_F(DesktopLinkOpenerTest, ReportsASpawnThatFails) {
  spawnSucceeds_ = false;
  EXPECT_FALSE(Recording().Open("https://example.com"));
  EXPECT_EQ(Logs().size(), 1u);

  std::string error;
  EXPECT_TRUE(DesktopLinkOpener::SpawnProcess({"true"}, error)) << error;
  EXPECT_FALSE(DesktopLinkOpener::SpawnProcess({"/nonexistent/program"}, error));
  EXPECT_NE(error.find("/nonexistent/program"), std::string::npos);
  EXPECT_FALSE(DesktopLinkOpener::SpawnProcess({}, error));
}

TEST_F(DesktopLinkOpenerTest, FakeRecordsEveryLinkAndAnswersByTheSameRule) {
  eng::FakeLinkOpener fake;
  EXPECT_TRUE(fake.Open("market://details?id=x"));
  EXPECT_FALSE(fake.Open("file:///x"));
  EXPECT_EQ(fake.opened, (std::vector<std::string>{"market://details?id=x", "file:///x"}));
}

}  // namespace
