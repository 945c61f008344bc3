/*
 * Sends vibration requests to the device, with fixed durations for each fishing or touch moment.
 * Moments go through one gate that checks the switch held in memory, while direct requests go out
 * regardless. LoadOnOff fills that switch from the stored preference, and the other setters change
 * it without storing anything.
 */
#include "frame/sound/BF_Vibration.h"

#include <cstdint>

#include "data/bundle/SaveDataGroupBundle.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/device/Device.h"

namespace BaseFrame {

namespace {

constexpr long kSampleMilliseconds = 1000;

}  // namespace

bool BF_Vibration::LoadOnOff() {
  // The player model keeps this entry as an int, 1 meaning off; read it the same way so the two agree.
  static const SaveDataGroupBundle keyNames;
  int stored = SecurityPlayerPrefs::GetInt(keyNames.m_szSaveVibration, 0);
  // A stored 0 or a missing entry gives on, 1 gives off. Only the low 16 bits count, so 65536
  // would also read as on.
  SaveOnOff(static_cast<std::uint16_t>(stored) == 0);
  return isActiveVibration;
}

void BF_Vibration::SetVibration(bool on) {
  if (on) {
    // Works even when the switch is still off, because direct requests do not check it.
    Vibrate(kSampleMilliseconds);
  } else {
    Cancel();
  }
  SaveOnOff(on);
}

void BF_Vibration::Vibrate() { Vibrate(kSampleMilliseconds); }

void BF_Vibration::Vibrate(long milliseconds) {
  eng::IVibrator& vibrator = eng::Device::Vibrator();
  vibrator.Vibrate(vibrator.HasVibrator() ? milliseconds : kDefaultShortMilliseconds);
}

void BF_Vibration::Vibrate(const std::vector<long>& pattern, int repeat) {
  eng::IVibrator& vibrator = eng::Device::Vibrator();
  if (vibrator.HasVibrator()) {
    vibrator.Vibrate(pattern, repeat);
  } else {
    vibrator.Vibrate(kDefaultShortMilliseconds);  // once, never repeated
  }
}

bool BF_Vibration::HasVibrator() { return eng::Device::Vibrator().HasVibrator(); }

void BF_Vibration::Cancel() { eng::Device::Vibrator().Cancel(); }

std::string BF_Vibration::CountryCode() {
  if (!eng::Device::Reachability().IsReachable()) return "null";
  return eng::Device::Telephony().NetworkCountryIso();
}

void BF_Vibration::Moment(long milliseconds, long pause) {
  if (!isActiveVibration) return;
  Cancel();
  Vibrate(milliseconds);
  // Drag sends 30 ms and then {450, 30}, repeating until Cancel; Struggle has no pause and sends
  // only its 500 ms.
  if (pause > 0) Vibrate({pause, milliseconds}, 0);
}

void BF_Vibration::Drag() { Moment(30, 450); }
void BF_Vibration::Bite() { Moment(100, 500); }
void BF_Vibration::Striking() { Moment(30, 100); }
void BF_Vibration::Struggle() { Moment(500); }
void BF_Vibration::Touch() { Moment(100); }
void BF_Vibration::Success() { Moment(1000); }
void BF_Vibration::Fail() { Moment(500); }
void BF_Vibration::Casting() { Moment(30); }

}  // namespace BaseFrame
