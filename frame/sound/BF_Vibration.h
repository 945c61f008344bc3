#pragma once
#include <string>
#include <vector>

namespace BaseFrame {

// The game's haptics: one method per moment of a cast or touch, all behind the player's switch,
// over the device's vibrator. The player model stores the switch and hands it over here.
class BF_Vibration {
 public:
  static bool IsActive() { return isActiveVibration; }
  static void IsActive(bool on) { isActiveVibration = on; }
  // In memory only; the player model stores the switch.
  static void SaveOnOff(bool on) { isActiveVibration = on; }
  // Reads the player's stored switch (a missing entry is on), takes it and returns it.
  static bool LoadOnOff();
  // On gives one 1000 ms sample, off cancels; then takes the switch.
  static void SetVibration(bool on);

  // The requests below ignore the switch. Without a vibrator each becomes the default short one.
  static void Vibrate();
  static void Vibrate(long milliseconds);
  // Alternating pause and vibration in milliseconds, starting with a pause; repeat -1 plays once,
  // 0 repeats from the start until Cancel.
  static void Vibrate(const std::vector<long>& pattern, int repeat);
  static bool HasVibrator();
  static void Cancel();
  // The phone network's country, or "null" while the network is unreachable.
  static std::string CountryCode();

  // Moments: nothing while the switch is off; otherwise each cancels what runs, then vibrates.
  static void Drag();
  static void Bite();
  static void Striking();
  static void Struggle();
  static void Touch();
  static void Success();
  static void Fail();
  static void Casting();

  // What the platform gives in place of any request when the service reports no vibrator.
  static constexpr long kDefaultShortMilliseconds = 50;

 private:
  // A vibration of `milliseconds`, then the pattern {pause, milliseconds} repeated when `pause` > 0.
  static void Moment(long milliseconds, long pause = 0);

  static inline bool isActiveVibration = true;
};

}  // namespace BaseFrame
