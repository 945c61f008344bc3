/*
 * Checks BF_Vibration by comparing the exact list of requests that reach a FakeVibrator installed
 * in eng::Device. The named moments obey the on/off switch, while Cancel and the raw Vibrate calls
 * get through regardless. The switch is static and outlives a test, so SetUp turns it on each time
 * and TearDown resets only the device. The last test runs the similar Vibrator class, whose switch
 * also blocks raw requests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"
#include "engine/device/FakeTelephony.h"
#include "engine/device/FakeVibrator.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/sound/Vibrator.h"
#include "support/Harness.h"

namespace {

using BaseFrame::BF_Vibration;
using Calls = std::vector<std::string>;

class BF_VibrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Device::SetVibrator(vibrator_);
    BF_Vibration::IsActive(true);
  }
  void TearDown() override { eng::Device::Reset(); }

  test::Harness harness_;
  std::shared_ptr<eng::FakeVibrator> vibrator_ = std::make_shared<eng::FakeVibrator>();
};

// The calls are compared whole and in order, so a missing cancel or an additional request fails
// the case.
struct MomentCase {
  const char* name;
  std::function<void()> moment;
  Calls calls;
};

// Times are in milliseconds. As in Android's pattern convention, the first number is a pause and
// repeat 0 starts over from the beginning: Drag vibrates 30 at once, then waits 450 and vibrates
// 30 until cancelled. The moments without a pattern end by themselves.
const std::vector<MomentCase>& Moments() {
  static const std::vector<MomentCase> cases = {
      {"Drag", BF_Vibration::Drag, {"cancel", "vibrate 30", "vibrate [450,30] repeat 0"}},
      {"Bite", BF_Vibration::Bite, {"cancel", "vibrate 100", "vibrate [500,100] repeat 0"}},
      {"Striking", BF_Vibration::Striking, {"cancel", "vibrate 30", "vibrate [100,30] repeat 0"}},
      {"Struggle", BF_Vibration::Struggle, {"cancel", "vibrate 500"}},
      {"Touch", BF_Vibration::Touch, {"cancel", "vibrate 100"}},
      {"Success", BF_Vibration::Success, {"cancel", "vibrate 1000"}},
      {"Fail", BF_Vibration::Fail, {"cancel", "vibrate 500"}},
      {"Casting", BF_Vibration::Casting, {"cancel", "vibrate 30"}},
  };
  return cases;
}

TEST_F(BF_VibrationTest, EachMomentCancelsThenVibratesItsPattern) {
  for (const MomentCase& c : Moments()) {
    vibrator_->calls.clear();
    c.moment();
    EXPECT_EQ(vibrator_->calls, c.calls) << c.name;
  }
}

TEST_F(BF_VibrationTest, SwitchedOffMomentsAreDroppedButCancelStillStopsAPattern) {
  BF_Vibration::Bite();
  BF_Vibration::SaveOnOff(false);
  // Cleared after the switch is saved, so what follows shows the moments alone; while off they do
  // not even send their leading cancel.
  vibrator_->calls.clear();
  for (const MomentCase& c : Moments()) c.moment();
  EXPECT_EQ(vibrator_->calls, Calls{}) << "nothing queued for later either";
  BF_Vibration::Cancel();
  BF_Vibration::SaveOnOff(true);
  EXPECT_EQ(vibrator_->calls, Calls{"cancel"});
}

TEST_F(BF_VibrationTest, BiteThenStruggleEndsTheBitePattern) {
  BF_Vibration::Bite();
  BF_Vibration::Struggle();
  // The cancel that opens Struggle is what ends the repeating bite pattern.
  EXPECT_EQ(vibrator_->calls, (Calls{"cancel", "vibrate 100", "vibrate [500,100] repeat 0", "cancel", "vibrate 500"}));
}

TEST_F(BF_VibrationTest, SetVibrationSamplesWhenOnAndCancelsWhenOffEvenIfAlreadyOff) {
  BF_Vibration::SetVibration(true);
  EXPECT_TRUE(BF_Vibration::IsActive());
  BF_Vibration::SetVibration(false);
  BF_Vibration::SetVibration(false);
  EXPECT_FALSE(BF_Vibration::IsActive());
  // Switching on gives a 1000 ms sample. Each switching off sends a cancel, the second one too,
  // although the state no longer changes.
  EXPECT_EQ(vibrator_->calls, (Calls{"vibrate 1000", "cancel", "cancel"}));
}

TEST_F(BF_VibrationTest, WithoutAVibratorEveryRequestIsOneDefaultShortVibration) {
  vibrator_->hasVibrator = false;
  BF_Vibration::Drag();
  BF_Vibration::Vibrate(250);
  BF_Vibration::Vibrate({10, 20, 30, 40}, 0);
  const std::string fallback = "vibrate " + std::to_string(BF_Vibration::kDefaultShortMilliseconds);
  // Drag keeps its cancel, and its single vibration and its pattern each become one fallback. The
  // two raw requests add one each, so four fallbacks follow the cancel.
  EXPECT_EQ(vibrator_->calls, (Calls{"cancel", fallback, fallback, fallback, fallback}));
}

TEST_F(BF_VibrationTest, RawRequestsIgnoreTheSwitch) {
  BF_Vibration::SaveOnOff(false);
  BF_Vibration::Vibrate();
  BF_Vibration::Vibrate({200, 50}, -1);
  EXPECT_EQ(vibrator_->calls, (Calls{"vibrate 1000", "vibrate [200,50] repeat -1"}));
}

TEST_F(BF_VibrationTest, LoadOnOffReadsThePlayersStoredSwitchAsThePlayerModelWritesIt) {
  struct Case {
    const char* stored;  // nullptr: no entry
    bool on;
  };
  // The stored number is inverted: "1" means off. The other values here, a missing entry and
  // unreadable text included, leave vibration on.
  for (const Case& c :
       {Case{nullptr, true}, Case{"0", true}, Case{"1", false}, Case{"65536", true}, Case{"junk", true}}) {
    SecurityPlayerPrefs::DeleteKey("Vibration");
    if (c.stored) SecurityPlayerPrefs::SetString("Vibration", c.stored);
    // Starts from the opposite state, so the check of IsActive passes only if LoadOnOff sets the
    // switch itself.
    BF_Vibration::IsActive(!c.on);
    EXPECT_EQ(BF_Vibration::LoadOnOff(), c.on) << (c.stored ? c.stored : "none");
    EXPECT_EQ(BF_Vibration::IsActive(), c.on);
  }
  EXPECT_EQ(vibrator_->calls, Calls{}) << "loading only takes the switch";
}

TEST_F(BF_VibrationTest, CountryCodeIsNullWhileTheNetworkIsUnreachable) {
  auto reachability = std::make_shared<eng::FakeReachability>();
  auto telephony = std::make_shared<eng::FakeTelephony>();
  telephony->networkCountry = "kr";
  eng::Device::SetReachability(reachability);
  eng::Device::SetTelephony(telephony);
  EXPECT_EQ(BF_Vibration::CountryCode(), "kr");
  reachability->reachable = false;
  // The result is the text "null", not an empty string, even though the telephony still holds
  // "kr".
  EXPECT_EQ(BF_Vibration::CountryCode(), "null");
}

TEST_F(BF_VibrationTest, OlderTwinActsWhenItsSwitchIsSetAndObeysItEverywhere) {
  using BaseFrame::Vibrator;
  Vibrator::IsActive(true);
  Vibrator::Bite();
  Vibrator::IsActive(false);
  Vibrator::Vibrate(300);
  Vibrator::Vibrate({10, 20}, 0);
  Vibrator::Casting();
  Vibrator::Cancel();
  // The sample comes from switching on and the last two cancels from switching off and from
  // Cancel. The raw requests and Casting in between leave no trace.
  EXPECT_EQ(vibrator_->calls,
            (Calls{"vibrate 1000", "cancel", "vibrate 100", "vibrate [500,100] repeat 0", "cancel", "cancel"}));
  // Restores the static switch after the comparison, since switching on sends a sample vibration
  // of its own.
  Vibrator::IsActive(true);
}

}  // namespace
