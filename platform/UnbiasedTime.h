#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"

struct NtpQuerySlot;

// The cheat-resistant clock every cool-down measures against: the device's local time
// less the offset the uptime service reports (none on the desktop, so the offset stays 0).
// A network-time query runs on its own thread at creation and on every resume; its
// result is stored for the log and read by nothing else.
class UnbiasedTime : public eng::Behaviour {
 public:
  static UnbiasedTime& Instance();

  eng::TimePoint Now() const;
  // Seconds on a clock that only runs forward (the device's uptime): what the per-second tick
  // counts, so a wall clock set back (daylight saving ending, a user's change) does not stop it.
  double MonotonicSeconds() const;
  void SessionStart();
  void SessionEnd();
  void UpdateTimeOffset();

  int64_t timeOffset = 0;                // seconds the device clock runs ahead of trusted time
  std::optional<int64_t> ntpTimeOffset;  // device UTC minus network time, seconds; none until answered

  // The network-time server; an empty host turns the query off.
  static void SetNtpServer(std::string host, uint16_t port);

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  void StartNtpQuery();
  void TakeNtpResult();

  std::shared_ptr<NtpQuerySlot> ntpSlot_;  // the latest query's hand-over slot
  static eng::Ref<UnbiasedTime> instance_;
  static std::string ntpHost_;
  static uint16_t ntpPort_;
};
