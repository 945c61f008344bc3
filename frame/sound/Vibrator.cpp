/*
 * Drives the device's vibrator behind a switch of its own, checked by both direct requests and
 * moments. Where the device reports no vibrator, a duration or pattern is replaced by one short
 * request. Cancel ignores the switch.
 */
#include "frame/sound/Vibrator.h"

#include "engine/device/Device.h"
#include "frame/sound/BF_Vibration.h"

namespace BaseFrame {

void Vibrator::IsActive(bool on) {
  // Must be set before the sample, because Vibrate checks it and would stay silent when coming
  // from off.
  isActive = on;
  if (on) {
    Vibrate(1000);
  } else {
    Cancel();
  }
}

void Vibrator::Vibrate(long milliseconds) {
  if (!isActive) return;
  eng::IVibrator& vibrator = eng::Device::Vibrator();
  vibrator.Vibrate(vibrator.HasVibrator() ? milliseconds : BF_Vibration::kDefaultShortMilliseconds);
}

void Vibrator::Vibrate(const std::vector<long>& pattern, int repeat) {
  if (!isActive) return;
  eng::IVibrator& vibrator = eng::Device::Vibrator();
  if (vibrator.HasVibrator()) {
    vibrator.Vibrate(pattern, repeat);
  } else {
    vibrator.Vibrate(BF_Vibration::kDefaultShortMilliseconds);
  }
}

bool Vibrator::HasVibrator() { return eng::Device::Vibrator().HasVibrator(); }

void Vibrator::Cancel() { eng::Device::Vibrator().Cancel(); }

void Vibrator::Moment(long milliseconds, long pause) {
  if (!isActive) return;
  Cancel();
  Vibrate(milliseconds);
  // Striking sends 30 ms, then repeats {100, 30} until Cancel.
  if (pause > 0) Vibrate({pause, milliseconds}, 0);
}

void Vibrator::Drag() { Moment(30, 450); }
void Vibrator::Bite() { Moment(100, 500); }
void Vibrator::Striking() { Moment(30, 100); }
void Vibrator::Struggle() { Moment(500); }
void Vibrator::Touch() { Moment(100); }
void Vibrator::Success() { Moment(1000); }
void Vibrator::Fail() { Moment(500); }
void Vibrator::Casting() { Moment(30); }

}  // namespace BaseFrame
