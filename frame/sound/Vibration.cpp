/*
 * Sends fixed vibrations for fishing moments to the device, reading the player's setting anew for
 * each moment. Direct requests skip that check. A flag records a running pattern or sample until
 * Cancel clears it.
 */
#include "frame/sound/Vibration.h"

#include "engine/device/Device.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"

void Vibration::Vibrate() {
  eng::Device::Vibrator().Vibrate(kSampleMilliseconds);
  m_flagVibration = true;
}

// Leaves the flag alone, so after Touch IsVibrating is false, while Bite, which adds a pattern,
// makes it true.
void Vibration::Vibrate(long milliseconds) { eng::Device::Vibrator().Vibrate(milliseconds); }

void Vibration::Vibrate(const std::vector<long>& pattern, int repeat) {
  eng::Device::Vibrator().Vibrate(pattern, repeat);
  m_flagVibration = true;
}

void Vibration::Cancel() {
  eng::Device::Vibrator().Cancel();
  m_flagVibration = false;
}

std::string Vibration::CountryCode() {
  if (!eng::Device::Reachability().IsReachable()) return "null";
  return eng::Device::Telephony().NetworkCountryIso();
}

bool Vibration::PlayerWantsVibration() {
  eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
  // Before the title has made the player there is no setting to honour.
  if (!ioc.IsRegistered<PlayerViewModel>()) return false;
  return ioc.GetInstance<PlayerViewModel>()->GetVibration();
}

void Vibration::Moment(long milliseconds, long pause) {
  if (!PlayerWantsVibration()) return;
  // Ends a repeating pattern left by an earlier moment, such as Drag's {450, 30}, and clears the
  // flag.
  Cancel();
  Vibrate(milliseconds);
  if (pause > 0) Vibrate({pause, milliseconds}, 0);
}

void Vibration::Drag() { Moment(30, 450); }
void Vibration::Bite() { Moment(100, 500); }
void Vibration::Striking() { Moment(30, 100); }
void Vibration::Struggle() { Moment(500); }
void Vibration::Touch() { Moment(100); }
void Vibration::Success() { Moment(1000); }
void Vibration::Fail() { Moment(500); }
void Vibration::Casting() { Moment(30); }
