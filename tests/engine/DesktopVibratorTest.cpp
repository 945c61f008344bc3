#include "engine/device/DesktopVibrator.h"

#include <gtest/gtest.h>

#include "engine/services/Log.h"

namespace {

TEST(DesktopVibratorTest, HasNoVibratorAndLogsEachRequestReadably) {
  eng::Log::ScopedCapture capture;
  eng::DesktopVibrator vibrator;
  EXPECT_FALSE(vibrator.HasVibrator());
  vibrator.Vibrate(100);
  vibrator.Vibrate({450, 30}, 0);
  vibrator.Cancel();
  auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].text.find("vibrate 100"), std::string::npos);
  EXPECT_NE(lines[1].text.find("vibrate [450,30] repeat 0"), std::string::npos);
}

}  // namespace
