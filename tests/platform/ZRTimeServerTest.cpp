/*
 * Checks the tick and time spans of ZRTimeServer, and the local time and network offset of
 * UnbiasedTime, against a device clock that the harness moves by hand. Both classes keep static
 * state that outlives a test, so the fixture resets it before each one. Tests of the tick call
 * GetDeltaTime() once first, because that call stamps the origin for the later ones. Tests with a
 * network answer run a FakeNtpServer on loopback, name its port before they touch Instance(), and
 * then step frames until the offset arrives.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"
#include "data/define/DefineSettings.h"
#include "platform/UnbiasedTime.h"
#include "platform/ZRTimeServer.h"
#include "support/FakeNtpServer.h"
#include "support/Harness.h"

namespace {

using namespace std::chrono_literals;

class ClockTest : public ::testing::Test {
 protected:
  test::Harness h;
  void SetUp() override {
    // Replaced before the test body runs, so that a test naming no server of its own does not
    // query TARNWICK_NTP_HOST.
    UnbiasedTime::SetNtpServer("", 0);
    ZRTimeServer::ResetForTests();
  }
  void TearDown() override { UnbiasedTime::SetNtpServer(TARNWICK_NTP_HOST, 123); }
};

TEST_F(ClockTest, NowIsLocalTimeLessTheOffset) {
  EXPECT_EQ(UnbiasedTime::Instance().Now(), h.clock().LocalNow());
  // The offset is in seconds and is subtracted: 3600 puts Now() one hour behind the local clock.
  UnbiasedTime::Instance().timeOffset = 3600;
  EXPECT_EQ(UnbiasedTime::Instance().Now(), h.clock().LocalNow() - 1h);
}

TEST_F(ClockTest, InstanceIsOnePersistentObject) {
  auto& a = UnbiasedTime::Instance();
  auto& b = UnbiasedTime::Instance();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a.gameObject()->name(), "UnbiasedTimeSingleton");
  EXPECT_EQ(a.gameObject()->scene(), &eng::Engine::Get().persistentScene());
}

TEST_F(ClockTest, TickComesOncePerSecondAndOnceAfterAGap) {
  ZRTimeServer::GetDeltaTime();  // stamps the origin
  struct Case {
    std::chrono::milliseconds sinceOrigin;
    uint16_t tick;
  };
  auto origin = h.clock().UtcNow();
  const double originUptime = h.clock().UptimeSeconds();
  // The 1200 ms call ticks and restarts the second, so 1900 ms is only 0.7 s later and gives 0,
  // while 2300 ms is 1.1 s later and gives 60. The 30 s gap before 32300 ms yields a single 60,
  // not thirty of them.
  for (Case c : {Case{900ms, 0}, Case{1200ms, 60}, Case{1900ms, 0}, Case{2300ms, 60}, Case{32300ms, 60},
                 Case{32400ms, 0}}) {
    // UTC and uptime move by the same amount, so each row stands for time that really passed and
    // not for a change of clock.
    h.clock().SetUtc(origin + c.sinceOrigin);
    h.clock().SetUptime(originUptime + std::chrono::duration<double>(c.sinceOrigin).count());
    EXPECT_EQ(ZRTimeServer::GetDeltaTime(), c.tick) << c.sinceOrigin.count() << " ms";
    EXPECT_EQ(ZRTimeServer::ZRDeltatime, c.tick);
  }
}

TEST_F(ClockTest, AClockSetBackKeepsTheTickRunningAndNowFollowsTheDevice) {
  ZRTimeServer::GetDeltaTime();  // stamps the origin
  h.clock().Advance(1200ms);
  EXPECT_EQ(ZRTimeServer::GetDeltaTime(), 60);
  // Daylight saving ends: the device's clock goes back an hour while time runs on.
  const auto before = UnbiasedTime::Instance().Now();
  h.clock().SetUtc(h.clock().UtcNow() - 1h);
  EXPECT_EQ(UnbiasedTime::Instance().Now(), before - 1h);
  const auto stamped = ZRTimeServer::m_PrevDateTime;
  int ticks = 0;
  // The 300 frames run from 1.2 s to 6.2 s. Four ticks and not five mean that a full second has to
  // be exceeded, not just reached: the fifth would come after the last frame.
  for (int frame = 0; frame < 5 * 60; ++frame) {  // five seconds of frames
    h.clock().Advance(std::chrono::duration<double>(1.0 / 60));
    if (ZRTimeServer::GetDeltaTime() == 60) ++ticks;
  }
  EXPECT_EQ(ticks, 4);  // past 2.2, 3.2, 4.2 and 5.2 s, as without the change of clock
  EXPECT_EQ(ZRTimeServer::m_PrevDateTime, stamped);
}

TEST_F(ClockTest, AClockSetForwardGivesNoExtraTick) {
  ZRTimeServer::GetDeltaTime();
  h.clock().SetUtc(h.clock().UtcNow() + 1h);  // a user's change; no time has passed
  EXPECT_EQ(ZRTimeServer::GetDeltaTime(), 0);
  h.clock().Advance(1100ms);
  EXPECT_EQ(ZRTimeServer::GetDeltaTime(), 60);
}

TEST_F(ClockTest, SpansToAStoredTimeAreExactNegations) {
  auto end = UnbiasedTime::Instance().Now() + 90s;
  // True gives the time left until `end`, false the time since it. The exact comparison works
  // because the harness's clock stands still between the calls.
  auto remaining = ZRTimeServer::GetDeltaTime(end, true);
  auto ago = ZRTimeServer::GetDeltaTime(end, false);
  EXPECT_EQ(remaining, 90s);
  EXPECT_EQ(ago, -remaining);
}

TEST_F(ClockTest, GetTimeServerMarksTheClockAsRead) {
  EXPECT_EQ(ZRTimeServer::m_isGetTimeServer, 0);
  EXPECT_EQ(ZRTimeServer::GetTimeServer(), UnbiasedTime::Instance().Now());
  EXPECT_EQ(ZRTimeServer::m_isGetTimeServer, 1);
}

TEST_F(ClockTest, MarketVersionIsAlwaysTheEmptyText) {
  auto reachability = std::make_shared<eng::FakeReachability>();
  eng::Device::SetReachability(reachability);
  ZRTimeServer::storeWebHost = "127.0.0.1:1";  // nothing listens there
  for (bool online : {false, true}) {
    reachability->reachable = online;
    EXPECT_EQ(ZRTimeServer::GetMarketVersion("any.package&x=1"), "");
  }
  EXPECT_EQ(ZRTimeServer::txt, "");
  // These settings are static and would reach later tests. The checks above are EXPECTs, which do
  // not return early, so this clean-up runs even when one fails.
  ZRTimeServer::storeWebHost.clear();
  eng::Device::Reset();
}

TEST_F(ClockTest, NoNetworkLeavesTheOffsetEmptyAndTimersCounting) {
  UnbiasedTime::SetNtpServer("127.0.0.1", 1);  // nothing answers there: the query is refused
  auto& clock = UnbiasedTime::Instance();
  h.StepFrames(30);
  EXPECT_FALSE(clock.ntpTimeOffset);
  auto before = clock.Now();
  h.StepSeconds(2);
  EXPECT_GT(clock.Now(), before);
}

}  // namespace

namespace {

TEST_F(ClockTest, NetworkTimeIsTakenOnTheMainThreadWithoutBlockingFrames) {
  // The server's clock is ten minutes behind the device's.
  auto deviceUtc = std::chrono::duration_cast<std::chrono::seconds>(h.clock().UtcNow().time_since_epoch()).count();
  test::FakeNtpServer server(test::NtpReply(static_cast<uint64_t>(deviceUtc - 600)));
  UnbiasedTime::SetNtpServer("127.0.0.1", server.port());
  auto& clock = UnbiasedTime::Instance();
  // Frames keep running while the query thread waits for its answer.
  auto deadline = std::chrono::steady_clock::now() + 3s;
  int frames = 0;
  // The query waits in real time, which the harness's clock does not measure; hence the
  // steady_clock deadline and the short real sleep after each frame.
  while (!clock.ntpTimeOffset && std::chrono::steady_clock::now() < deadline) {
    h.StepFrames(1);
    ++frames;
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(clock.ntpTimeOffset);
  EXPECT_GT(frames, 0);
  // The offset is device time less server time, so a server 600 s behind gives +600. The tolerance
  // covers the server's time being cut to whole seconds.
  EXPECT_NEAR(static_cast<double>(*clock.ntpTimeOffset), 600.0, 1.0);
  EXPECT_EQ(clock.Now(), h.clock().LocalNow());  // the clock itself does not follow the network
}

TEST_F(ClockTest, AShortReplyOnResumeEmptiesTheOffsetAndLeavesTheClock) {
  auto deviceUtc = std::chrono::duration_cast<std::chrono::seconds>(h.clock().UtcNow().time_since_epoch()).count();
  test::FakeNtpServer good(test::NtpReply(static_cast<uint64_t>(deviceUtc - 60)));
  UnbiasedTime::SetNtpServer("127.0.0.1", good.port());
  auto& clock = UnbiasedTime::Instance();
  // Gives up silently after three seconds, so the caller has to check the condition again
  // afterwards.
  auto stepUntil = [&](auto done) {
    auto deadline = std::chrono::steady_clock::now() + 3s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      h.StepFrames(1);
      std::this_thread::sleep_for(1ms);
    }
  };
  stepUntil([&] { return clock.ntpTimeOffset.has_value(); });
  ASSERT_TRUE(clock.ntpTimeOffset);

  // An NTP packet has at least 48 bytes with the transmit time in its last eight, so 20 bytes
  // cannot hold it.
  test::FakeNtpServer shortReply(std::vector<uint8_t>(20, 0x1C));
  UnbiasedTime::SetNtpServer("127.0.0.1", shortReply.port());
  // Makes the existing clock query again, now at the new port. The offset was filled before, so
  // finding it empty shows that the bad reply cleared it.
  clock.SessionStart();
  stepUntil([&] { return !clock.ntpTimeOffset.has_value(); });
  EXPECT_FALSE(clock.ntpTimeOffset);
  EXPECT_EQ(clock.Now(), h.clock().LocalNow());
}

TEST_F(ClockTest, SilentServerChangesNothing) {
  test::FakeNtpServer server({}, false);
  UnbiasedTime::SetNtpServer("127.0.0.1", server.port());
  auto& clock = UnbiasedTime::Instance();
  h.StepFrames(10);
  EXPECT_FALSE(clock.ntpTimeOffset);
  EXPECT_EQ(clock.Now(), h.clock().LocalNow());
}

}  // namespace
