#include "platform/UnbiasedTime.h"

#include <mutex>
#include <thread>

#include "data/define/DefineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/net/NtpClient.h"
#include "engine/services/Log.h"

// Hands one query's outcome from its thread to the main thread.
struct NtpQuerySlot {
  std::mutex mutex;
  bool done = false;
  std::optional<eng::NtpClient::Result> result;
  std::chrono::steady_clock::time_point receivedAt;
  bool abandoned = false;  // the app quit or a newer query replaced this one
};

eng::Ref<UnbiasedTime> UnbiasedTime::instance_;
std::string UnbiasedTime::ntpHost_ = TARNWICK_NTP_HOST;
uint16_t UnbiasedTime::ntpPort_ = 123;

UnbiasedTime& UnbiasedTime::Instance() {
  if (!instance_) {
    auto* go = eng::GameObject::Create("UnbiasedTimeSingleton");
    eng::DontDestroyOnLoad(go);
    instance_ = go->AddComponent<UnbiasedTime>();
  }
  return *instance_;
}

void UnbiasedTime::SetNtpServer(std::string host, uint16_t port) {
  ntpHost_ = std::move(host);
  ntpPort_ = port;
}

void UnbiasedTime::Awake() {
  instance_ = this;
  SessionStart();
}

eng::TimePoint UnbiasedTime::Now() const {
  // The offset passes through a float, as the uptime service's value always has.
  const float offset = -static_cast<float>(timeOffset);
  return eng::Clock::Get().LocalNow() +
         std::chrono::duration_cast<eng::TimePoint::duration>(std::chrono::duration<double>(offset));
}

double UnbiasedTime::MonotonicSeconds() const { return eng::Clock::Get().UptimeSeconds(); }

// No uptime service runs on the desktop: the offset stays as it is.
void UnbiasedTime::SessionStart() { StartNtpQuery(); }

void UnbiasedTime::SessionEnd() {}

void UnbiasedTime::UpdateTimeOffset() {}

void UnbiasedTime::StartNtpQuery() {
  if (ntpSlot_) {
    std::lock_guard lock(ntpSlot_->mutex);
    ntpSlot_->abandoned = true;
  }
  if (ntpHost_.empty()) return;
  auto slot = std::make_shared<NtpQuerySlot>();
  ntpSlot_ = slot;
  std::thread([slot, host = ntpHost_, port = ntpPort_] {
    auto result = eng::NtpClient::Query(host, port, std::chrono::milliseconds(5000));
    std::lock_guard lock(slot->mutex);
    slot->result = result;
    slot->receivedAt = std::chrono::steady_clock::now();
    slot->done = true;
  }).detach();  // bounded by the 5-second time-outs; never keeps the process alive
}

void UnbiasedTime::Update() { TakeNtpResult(); }

void UnbiasedTime::TakeNtpResult() {
  if (!ntpSlot_) return;
  std::optional<eng::NtpClient::Result> result;
  std::chrono::steady_clock::time_point receivedAt;
  {
    std::lock_guard lock(ntpSlot_->mutex);
    if (!ntpSlot_->done || ntpSlot_->abandoned) return;
    result = ntpSlot_->result;
    receivedAt = ntpSlot_->receivedAt;
  }
  ntpSlot_.reset();
  if (!result) {
    ntpTimeOffset.reset();
    eng::Log::Info(eng::LogCategory::Service, "Network time query failed; the clock is unchanged");
    return;
  }
  // The device clock is read here, on the main thread, as it stood when the answer came.
  auto sinceAnswer = std::chrono::steady_clock::now() - receivedAt;
  auto deviceUtcAtAnswer = eng::Clock::Get().UtcNow() -
                           std::chrono::duration_cast<eng::TimePoint::duration>(sinceAnswer);
  ntpTimeOffset = std::chrono::duration_cast<std::chrono::seconds>(deviceUtcAtAnswer - result->networkTime).count();
  eng::Log::Info(eng::LogCategory::Service, "Network time offset: " + std::to_string(*ntpTimeOffset) + " s");
}

void UnbiasedTime::OnApplicationQuit() {
  SessionEnd();
  if (ntpSlot_) {
    std::lock_guard lock(ntpSlot_->mutex);
    ntpSlot_->abandoned = true;
  }
}
