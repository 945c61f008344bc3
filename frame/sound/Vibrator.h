#pragma once
#include <vector>

namespace BaseFrame {

// The older twin of BF_Vibration with its own switch, driven only by the device settings model.
// Unlike the twin, its switch acts when set and its raw requests obey it too.
class Vibrator {
 public:
  static bool IsActive() { return isActive; }
  // On vibrates once for 1000 ms, off cancels.
  static void IsActive(bool on);

  // Nothing while the switch is off; without a vibrator the default short vibration.
  static void Vibrate(long milliseconds);
  static void Vibrate(const std::vector<long>& pattern, int repeat);
  static bool HasVibrator();
  static void Cancel();

  static void Drag();
  static void Bite();
  static void Striking();
  static void Struggle();
  static void Touch();
  static void Success();
  static void Fail();
  static void Casting();

 private:
  static void Moment(long milliseconds, long pause = 0);

  static inline bool isActive = true;
};

}  // namespace BaseFrame
