#pragma once
#include <string>
#include <vector>

// The fishing moments' haptics, twin of BaseFrame::BF_Vibration with the same patterns, but
// asking the player model's vibration setting on every call instead of keeping a switch.
// Requests go straight to the device's vibrator, without asking whether it has one.
class Vibration {
 public:
  // True from a pattern or an argument-less vibration until Cancel.
  static bool IsVibrating() { return m_flagVibration; }

  // The one-second sample the platform gives for a request without a duration.
  static void Vibrate();
  static void Vibrate(long milliseconds);
  // Alternating pause and vibration in milliseconds, starting with a pause; repeat 0 loops.
  static void Vibrate(const std::vector<long>& pattern, int repeat);
  static void Cancel();
  // The phone network's country, or "null" while the network is unreachable.
  static std::string CountryCode();

  // Nothing while the player's setting is off; otherwise each cancels what runs, then vibrates.
  static void Drag();
  static void Bite();
  static void Striking();
  static void Struggle();
  static void Touch();
  static void Success();
  static void Fail();
  static void Casting();

  static constexpr long kSampleMilliseconds = 1000;

 private:
  // A vibration of `milliseconds`, then the pattern {pause, milliseconds} repeated when `pause` > 0.
  static void Moment(long milliseconds, long pause = 0);
  static bool PlayerWantsVibration();

  static inline bool m_flagVibration = false;
};
