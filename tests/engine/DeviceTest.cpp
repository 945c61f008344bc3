#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include "engine/device/FakeDeviceInfo.h"
#include "engine/device/FakeReachability.h"
#include "engine/device/FakeVibrator.h"

namespace {

using eng::Device;

class DeviceTest : public ::testing::Test {
protected:
  void TearDown() override { Device::Reset(); }
};

TEST_F(DeviceTest, AskingForAServiceNeverSetNamesIt) {
  try {
    Device::Vibrator();
    FAIL() << "no throw";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("Vibrator"), std::string::npos);
  }
  EXPECT_THROW(Device::Info(), std::logic_error);
  EXPECT_THROW(Device::Telephony(), std::logic_error);
  EXPECT_THROW(Device::Locale(), std::logic_error);
  EXPECT_THROW(Device::LinkOpener(), std::logic_error);
  EXPECT_THROW(Device::Reachability(), std::logic_error);
}

TEST_F(DeviceTest, HandsOutTheServicesSetUntilReset) {
  auto vibrator = std::make_shared<eng::FakeVibrator>();
  auto reachability = std::make_shared<eng::FakeReachability>();
  Device::SetVibrator(vibrator);
  Device::SetReachability(reachability);
  Device::SetInfo(std::make_shared<eng::FakeDeviceInfo>());
  Device::Vibrator().Vibrate({0, 500, 100}, 0);
  Device::Vibrator().Cancel();
  reachability->reachable = false;
  EXPECT_FALSE(Device::Reachability().IsReachable());
  EXPECT_EQ(vibrator->calls, (std::vector<std::string>{"vibrate [0,500,100] repeat 0", "cancel"}));
  Device::Reset();
  EXPECT_THROW(Device::Vibrator(), std::logic_error);
}

}  // namespace
