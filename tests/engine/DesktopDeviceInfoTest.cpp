#include "engine/device/DesktopDeviceInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Screen.h"
#include "engine/services/Log.h"
#include "support/TempDir.h"

namespace {

using eng::DesktopDeviceInfo;

class DesktopDeviceInfoTest : public ::testing::Test {
protected:
  void SetUp() override {
    directory_ = temp_.path();
  }
  std::string Read(const std::filesystem::path& file) {
    std::stringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
  }

  test::TempDir temp_{"device-info"};
  std::filesystem::path directory_;
  std::vector<std::string> Logs() const {
    std::vector<std::string> texts;
    for (const auto& line : capture_.Lines()) texts.push_back(line.text);
    return texts;
  }
  eng::Log::ScopedCapture capture_;
};

TEST_F(DesktopDeviceInfoTest, MakesTheIdOnceAndKeepsItAcrossStarts) {
  auto data = directory_ / "data" / "nested";  // made when missing
  std::string id = DesktopDeviceInfo(data).UniqueId();
  EXPECT_TRUE(DesktopDeviceInfo::IsWellFormedId(id)) << id;
  EXPECT_EQ(DesktopDeviceInfo(data).UniqueId(), id);
  EXPECT_NE(DesktopDeviceInfo(directory_ / "other").UniqueId(), id);
  EXPECT_FALSE(std::filesystem::exists(data / "device_id.tmp"));
  EXPECT_TRUE(Logs().empty());
}

TEST_F(DesktopDeviceInfoTest, AcceptsAnIdWithSpacesOrUpperCaseAndSetsAsideAMalformedOne) {
  std::ofstream(directory_ / "device_id") << "  0123456789ABCDEF0123456789abcdef\n\n";
  EXPECT_EQ(DesktopDeviceInfo(directory_).UniqueId(), "0123456789abcdef0123456789abcdef");

  std::ofstream(directory_ / "device_id") << "half-written";
  std::string replaced = DesktopDeviceInfo(directory_).UniqueId();
  EXPECT_TRUE(DesktopDeviceInfo::IsWellFormedId(replaced));
  EXPECT_EQ(Read(directory_ / "device_id.malformed"), "half-written");
  EXPECT_EQ(DesktopDeviceInfo(directory_).UniqueId(), replaced);
  EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(DesktopDeviceInfoTest, AnUnreadableOrUnwritableIdPlaceIsNeverOverwritten) {
  std::filesystem::create_directory(directory_ / "device_id");  // not a file
  std::string id = DesktopDeviceInfo(directory_).UniqueId();
  EXPECT_TRUE(DesktopDeviceInfo::IsWellFormedId(id));
  EXPECT_TRUE(std::filesystem::is_directory(directory_ / "device_id"));
  EXPECT_NE(DesktopDeviceInfo(directory_).UniqueId(), id);  // a new id each run, said each time
  EXPECT_EQ(Logs().size(), 2u);

  std::ofstream(directory_ / "plain-file") << "x";
  EXPECT_TRUE(DesktopDeviceInfo::IsWellFormedId(DesktopDeviceInfo(directory_ / "plain-file").UniqueId()));
  EXPECT_EQ(Logs().size(), 3u);
}

TEST_F(DesktopDeviceInfoTest, ReportsTheGivenLocaleAndTheScreenSizeItIsTold) {
  DesktopDeviceInfo info(directory_, eng::LocaleName{"ko", "KR"});
  EXPECT_EQ(info.Language(), "ko");
  EXPECT_EQ(info.Country(), "KR");
  info.SetScreenSize(450, 800);
  EXPECT_EQ(info.ScreenWidth(), 450);
  EXPECT_EQ(info.ScreenHeight(), 800);
  info.SetScreenSize(-1, 10);
  EXPECT_EQ(info.ScreenWidth(), 0);
}

TEST_F(DesktopDeviceInfoTest, ScreenSizeFollowsTheWindowUntilOneIsTold) {
  DesktopDeviceInfo info(directory_, eng::LocaleName{"ko", "KR"});
  eng::Screen::SetSize(1000, 700);  // the window, resized
  EXPECT_EQ(info.ScreenWidth(), 1000);
  EXPECT_EQ(info.ScreenHeight(), 700);
  eng::Screen::SetSize(450, 800);
  EXPECT_EQ(info.ScreenWidth(), 450);
  EXPECT_EQ(info.ScreenHeight(), 800);
}

}  // namespace
