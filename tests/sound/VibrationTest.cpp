/*
 * Checks the older Vibration class against a recording FakeVibrator, much as BF_VibrationTest does
 * for BF_Vibration. Here the on/off setting lives in a PlayerViewModel taken from the app
 * container, so SetUp registers one before a test runs. Vibration also keeps a static mark, read
 * through IsVibrating, which patterns set and Cancel clears. The tests follow both the requests
 * sent and that mark.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"
#include "engine/device/FakeTelephony.h"
#include "engine/device/FakeVibrator.h"
#include "frame/app/BF_App.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/sound/Vibration.h"
#include "model/PlayerViewModel.h"
#include "support/Harness.h"

namespace {

using Calls = std::vector<std::string>;

// The older haptics over the recording vibrator, with a player model in the app container.
class VibrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Device::SetVibrator(vibrator_);
    player_ = std::make_shared<PlayerViewModel>(
        std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(BF_Table::Instance())), BF_Table::Instance());
    BaseFrame::BF_App::Ioc().RegisterInstance<PlayerViewModel>(player_);
    // Clears a vibrating mark left by an earlier test; the cancel this sends is then removed from
    // the record.
    Vibration::Cancel();
    vibrator_->calls.clear();
  }
  void TearDown() override {
    eng::Device::Reset();
    // BF_Vibration's switch is static and would carry over into later tests, so it is left on.
    BaseFrame::BF_Vibration::IsActive(true);
  }
  // Clears the record after the change, so requests caused by changing the setting are not counted
  // against the test.
  void SwitchOff() {
    player_->SetVibration(false);
    vibrator_->calls.clear();
  }

  test::Harness harness_;
  std::shared_ptr<eng::FakeVibrator> vibrator_ = std::make_shared<eng::FakeVibrator>();
  std::shared_ptr<PlayerViewModel> player_;
};

struct MomentCase {
  const char* name;
  std::function<void()> moment;
  Calls calls;
  // True for the moments that end in a repeating pattern. A single vibration, however long, leaves
  // the mark unset.
  bool vibratingAfter;
};

const std::vector<MomentCase>& Moments() {
  static const std::vector<MomentCase> cases = {
      {"Drag", Vibration::Drag, {"cancel", "vibrate 30", "vibrate [450,30] repeat 0"}, true},
      {"Bite", Vibration::Bite, {"cancel", "vibrate 100", "vibrate [500,100] repeat 0"}, true},
      {"Striking", Vibration::Striking, {"cancel", "vibrate 30", "vibrate [100,30] repeat 0"}, true},
      {"Struggle", Vibration::Struggle, {"cancel", "vibrate 500"}, false},
      {"Touch", Vibration::Touch, {"cancel", "vibrate 100"}, false},
      {"Success", Vibration::Success, {"cancel", "vibrate 1000"}, false},
      {"Fail", Vibration::Fail, {"cancel", "vibrate 500"}, false},
      {"Casting", Vibration::Casting, {"cancel", "vibrate 30"}, false},
  };
  return cases;
}

TEST_F(VibrationTest, EachMomentCancelsThenVibratesTheSamePatternAsTheLiveService) {
  // The cases run one after another without a reset between them. Struggle still expects an unset
  // mark right after Striking set it, because the cancel that opens a moment clears it.
  for (const MomentCase& c : Moments()) {
    vibrator_->calls.clear();
    c.moment();
    EXPECT_EQ(vibrator_->calls, c.calls) << c.name;
    EXPECT_EQ(Vibration::IsVibrating(), c.vibratingAfter) << c.name;
  }
}

TEST_F(VibrationTest, PlayerSettingOffDropsEveryMomentButAStartedPatternRunsUntilCancel) {
  Vibration::Bite();
  SwitchOff();
  for (const MomentCase& c : Moments()) c.moment();
  EXPECT_EQ(vibrator_->calls, Calls{});
  // Turning the setting off neither stops the running pattern nor clears its mark, and the dropped
  // moments send no cancel. Only the explicit Cancel, which ignores the setting, does both.
  EXPECT_TRUE(Vibration::IsVibrating());
  Vibration::Cancel();
  EXPECT_EQ(vibrator_->calls, Calls{"cancel"});
  EXPECT_FALSE(Vibration::IsVibrating());
}

TEST_F(VibrationTest, SettingIsReadOnEveryCall) {
  SwitchOff();
  Vibration::Touch();
  player_->SetVibration(true);
  // Cleared after the setting is back on, so the comparison covers the second Touch alone. The new
  // value applies at once, with nothing to reload.
  vibrator_->calls.clear();
  Vibration::Touch();
  EXPECT_EQ(vibrator_->calls, (Calls{"cancel", "vibrate 100"}));
}

TEST_F(VibrationTest, RequestsDoNotAskWhetherThereIsAVibrator) {
  vibrator_->hasVibrator = false;
  Vibration::Casting();
  Vibration::Vibrate({200, 50}, -1);
  // The requests go out unchanged, where BF_Vibration would replace them with its default short
  // vibration.
  EXPECT_EQ(vibrator_->calls, (Calls{"cancel", "vibrate 30", "vibrate [200,50] repeat -1"}));
}

TEST_F(VibrationTest, OnlyPatternsAndTheArgumentlessRequestMarkAVibration) {
  Vibration::Vibrate(250);
  // A request with a length is not marked, while the one without arguments is, although it sends a
  // plain 1000 ms vibration and no pattern.
  EXPECT_FALSE(Vibration::IsVibrating());
  Vibration::Vibrate();
  EXPECT_TRUE(Vibration::IsVibrating());
  EXPECT_EQ(vibrator_->calls, (Calls{"vibrate 250", "vibrate 1000"}));
}

TEST_F(VibrationTest, WithoutAPlayerModelNothingVibrates) {
  // With no model registered a moment is dropped whole, its leading cancel included, just as when
  // the setting is off.
  BaseFrame::BF_App::Ioc().Unregister<PlayerViewModel>();
  Vibration::Success();
  EXPECT_EQ(vibrator_->calls, Calls{});
}

TEST_F(VibrationTest, CountryCodeIsNullWhileTheNetworkIsUnreachable) {
  auto reachability = std::make_shared<eng::FakeReachability>();
  auto telephony = std::make_shared<eng::FakeTelephony>();
  eng::Device::SetReachability(reachability);
  eng::Device::SetTelephony(telephony);
  telephony->networkCountry = "kr";
  reachability->reachable = false;
  // Being unreachable takes precedence over the "kr" already set and gives the text "null". The
  // code is looked up on each call, so it appears once the network is back.
  EXPECT_EQ(Vibration::CountryCode(), "null");
  reachability->reachable = true;
  EXPECT_EQ(Vibration::CountryCode(), "kr");
}

}  // namespace
