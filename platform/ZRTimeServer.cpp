/*
 * Answers time questions from two readings of UnbiasedTime: its current time for spans, and its
 * monotonic seconds for the tick. The methods that read the clock run EnsureInitialised first,
 * which fixes the origin the tick counts from. All state is static and unlocked, so every caller
 * shares one tick.
 */
#include "platform/ZRTimeServer.h"

#include "data/define/DefineSettings.h"
#include "engine/device/Device.h"
#include "engine/net/HttpFetch.h"
#include "engine/net/UrlEncoding.h"
#include "platform/UnbiasedTime.h"

int32_t ZRTimeServer::m_isGetTimeServer = 0;
eng::TimePoint ZRTimeServer::m_TimeServerDateTime{};
eng::TimePoint ZRTimeServer::m_PrevDateTime{};
double ZRTimeServer::m_PrevMonotonicSeconds = 0;
double ZRTimeServer::DeltaTimeCheack = 0;
uint16_t ZRTimeServer::ZRDeltatime = 0;
std::string ZRTimeServer::txt;
std::string ZRTimeServer::storeWebHost = TARNWICK_STORE_WEB_HOST;
bool ZRTimeServer::initialised_ = false;

void ZRTimeServer::EnsureInitialised() {
  if (initialised_) return;
  initialised_ = true;
  m_TimeServerDateTime = m_PrevDateTime = eng::Clock::Get().LocalNow();
  m_TimeServerDateTime = m_PrevDateTime = UnbiasedTime::Instance().Now();
  m_PrevMonotonicSeconds = UnbiasedTime::Instance().MonotonicSeconds();
}

uint16_t ZRTimeServer::GetDeltaTime() {
  EnsureInitialised();
  // Measured on the monotonic clock: a wall clock set back would hold the tick until it caught up.
  const double elapsed = UnbiasedTime::Instance().MonotonicSeconds() - m_PrevMonotonicSeconds;
  uint16_t tick = 0;
  // Strictly more than a second must pass: with the last tick at 5.0, an elapsed 6.0 gives 0,
  // while 6.2 gives 60 and moves the mark to 6.2. A long gap gives one tick, not several, and a
  // second call right after a tick gets 0.
  if (elapsed > DeltaTimeCheack + 1.0) {
    DeltaTimeCheack = elapsed;
    tick = 60;
  }
  ZRDeltatime = tick;
  return tick;
}

ZRTimeServer::TimeSpan ZRTimeServer::GetDeltaTime(eng::TimePoint prevDateTime, bool isNegative) {
  EnsureInitialised();
  eng::TimePoint now = UnbiasedTime::Instance().Now();
  return isNegative ? prevDateTime - now : now - prevDateTime;
}

eng::TimePoint ZRTimeServer::GetTimeServer() {
  EnsureInitialised();
  m_isGetTimeServer = 1;
  return UnbiasedTime::Instance().Now();
}

std::string ZRTimeServer::GetMarketVersion(const std::string& packageName) {
  if (storeWebHost.empty() || !eng::Device::Reachability().IsReachable()) return {};
  auto page = eng::HttpFetch::Get("https://" + storeWebHost + "/store/apps/details?id=" + eng::PercentEncode(packageName),
                                  std::chrono::seconds(10));
  if (page) txt = *page;
  return {};
}

void ZRTimeServer::ResetForTests() {
  // The next use takes a new origin, so DeltaTimeCheack, which counts from that origin, has to
  // return to 0 with it.
  initialised_ = false;
  m_isGetTimeServer = 0;
  DeltaTimeCheack = 0;
  ZRDeltatime = 0;
  txt.clear();
}
