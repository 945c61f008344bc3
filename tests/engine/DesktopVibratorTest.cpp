#include "engine/device/DesktopVibrator.h"

#include <gtest/gtest.h>

#include "engine/audio/SystemLog.h"

namespace {

TEST(DesktopVibratorTest, HasNoVibratorAndLogsEachRequestReadably) {
  std::vector<std::string> logs;
  eng::SystemLog::SetSink([&](std::string_view line) { logs.emplace_back(line); });
  eng::DesktopVibrator vibrator;
  EXPECT_FALSE(vibrator.HasVibrator());
  vibrator.Vibrate(100);
  vibrator.Vibrate({450, 30}, 0);
  vibrator.Cancel();
  eng::SystemLog::SetSink({});
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_NE(logs[0].find("vibrate 100"), std::string::npos);
  EXPECT_NE(logs[1].find("vibrate [450,30] repeat 0"), std::string::npos);
}

}  // namespace
