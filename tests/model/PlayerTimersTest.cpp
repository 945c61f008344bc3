/*
 * Covers the player's time-dependent state: end times kept as text, ad cool-downs, daily ad
 * network counters and the accumulated sky time. Values are written through one player and read
 * through another made by Start(), while Wait() moves the clock where a day has to pass. Exact
 * comparisons with Now() rely on the clock standing still between steps.
 */
#include <gtest/gtest.h>

#include "ModelTest.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "model/UnbiasedDateTime.h"

namespace {

class PlayerTimersTest : public ModelTest {
 protected:
  void SetUp() override { player = Start(); }
  std::shared_ptr<PlayerViewModel> player;
};

TEST_F(PlayerTimersTest, AnEndTimeReadsBackAsTheSameLocalTime) {
  const DateTime end = UnbiasedDateTime::Now().AddSeconds(90.5);
  player->WriteTimestamp("TestEndTime", end);
  // The default differs from the end time, so a failed read cannot pass for a good one.
  const DateTime read = player->ReadTimestamp("TestEndTime", DateTime());
  EXPECT_EQ(read, end);
  EXPECT_EQ(read.kind(), DateTime::Kind::Local);
  EXPECT_EQ(eng::PlayerPrefs::GetString("TestEndTime", "").front(), '-');  // a local code has bit 63 set
}

TEST_F(PlayerTimersTest, MissingZeroOrForeignEndTimesGiveTheDefault) {
  const DateTime fallback = UnbiasedDateTime::Now().AddSeconds(-1);
  EXPECT_EQ(player->ReadTimestamp("NeverWritten", fallback), fallback);
  // A plain 0 also means no end time. It is written before the log capture starts and is not part
  // of the warning count below.
  eng::PlayerPrefs::SetString("Zero", "0");
  EXPECT_EQ(player->ReadTimestamp("Zero", fallback), fallback);
  eng::Log::ScopedCapture log;
  // Each text must be refused whole and logged once: 99999999999999999999 is about 1e20 and does
  // not fit 64 bits, and 0x10 is taken neither as 16 nor as its leading 0.
  for (const char* text : {"12:30 tomorrow", "", "99999999999999999999", "0x10"}) {
    eng::PlayerPrefs::SetString("Hand", text);
    EXPECT_EQ(player->ReadTimestamp("Hand", fallback), fallback) << text;
  }
  EXPECT_EQ(log.Count(eng::Log::Level::Warning), 4u);
}

TEST_F(PlayerTimersTest, RemainingTimeIsSignedAndFractional) {
  EXPECT_DOUBLE_EQ(player->CalculateRemainingTimeStamp(UnbiasedDateTime::Now().AddSeconds(90)), 90);
  EXPECT_DOUBLE_EQ(player->CalculateRemainingTimeStamp(UnbiasedDateTime::Now().AddSeconds(-10)), -10);
  EXPECT_DOUBLE_EQ(player->CalculateRemainingTimeStamp(UnbiasedDateTime::Now().AddSeconds(0.25)), 0.25);
}

TEST_F(PlayerTimersTest, EachAdCoolDownIsStoredWithItsEndDateAndCount) {
  for (eAdCoolDown kind : kAdCoolDowns) {
    // k makes the values differ per kind, so two kinds sharing an entry would show up. For k = 0
    // the time is 10 and the date 03/01/2027.
    const auto k = static_cast<std::uint32_t>(kind);
    player->SetAdTime(kind, 10 + k);
    player->SetAdEndTimestamp(kind, UnbiasedDateTime::Now().AddSeconds(10 + k));
    player->SetAdNowDate(kind, "03/0" + std::to_string(k + 1) + "/2027 00:00:00");
    player->PlayerBundle->AdGroup.m_wAdFeedCount = 4;
    // No separate saver is called for the end timestamp, so the savers called here have to store
    // it too.
    player->SaveAdTime(kind);
    player->SaveAdNowDate(kind);
  }
  player->SaveAdFeedCount();
  auto again = Start();
  for (eAdCoolDown kind : kAdCoolDowns) {
    const auto k = static_cast<std::uint32_t>(kind);
    EXPECT_EQ(again->GetAdTime(kind), 10 + k);
    EXPECT_EQ(again->GetAdEndTimestamp(kind), UnbiasedDateTime::Now().AddSeconds(10 + k));
    EXPECT_EQ(again->GetAdNowDate(kind), "03/0" + std::to_string(k + 1) + "/2027 00:00:00");
  }
  EXPECT_EQ(again->PlayerBundle->AdGroup.m_wAdFeedCount, 0u);  // the daily counts are the shop's to load
  EXPECT_EQ(again->LoadAdFeedCount(), 4u);
  EXPECT_EQ(again->PlayerBundle->AdGroup.m_wAdFeedCount, 4u);
}

TEST_F(PlayerTimersTest, AdNetworkCountersRestartADayAfterTheirStamp) {
  struct Case {
    double hoursOld;
    bool reset;
  };
  for (Case c : {Case{23, false}, Case{25, true}}) {
    GameInfoGroupBundle& info = player->PlayerBundle->GameInfo;
    // The saver itself checks the age: 23 hours keeps the count of 6, while 25 hours zeroes it and
    // moves the stamp to now.
    info.m_wAdViewDay = DateTime::Now().AddSeconds(-c.hoursOld * 3600);
    info.m_wVungleViewCount = 6;
    player->Save_AdViewCount();
    EXPECT_EQ(info.m_wVungleViewCount, c.reset ? 0 : 6) << c.hoursOld;
    EXPECT_EQ(info.m_wAdViewDay == DateTime::Now(), c.reset) << c.hoursOld;
  }
}

TEST_F(PlayerTimersTest, LoadingTheCountersRestampsAStaleDayWithoutSavingTheZeros) {
  GameInfoGroupBundle& info = player->PlayerBundle->GameInfo;
  info.m_wAdViewDay = DateTime::Now();
  info.m_wZorviAdsViewCount = 3;
  player->Save_AdViewCount();
  Wait(26 * 3600);
  auto again = Start();
  again->Load_AdViewCount();
  EXPECT_EQ(again->PlayerBundle->GameInfo.m_wZorviAdsViewCount, 0);
  EXPECT_EQ(again->PlayerBundle->GameInfo.m_wAdViewDay, DateTime::Now());
  // The third player keeps the 3 because the previous load stored its fresh stamp. With the
  // 26-hour-old stamp still in storage, this load would zero the count as well.
  auto third = Start();
  third->Load_AdViewCount();
  EXPECT_EQ(third->PlayerBundle->GameInfo.m_wZorviAdsViewCount, 3);  // the stored count stays until a save
}

TEST_F(PlayerTimersTest, SkyTimeAccumulates) {
  // SetSkyTime adds to the total instead of replacing it, so the sum has to start from zero: 0.5 +
  // 0.5 = 1.0.
  player->ResetSkyTime();
  player->SetSkyTime(0.5f);
  player->SetSkyTime(0.5f);
  EXPECT_FLOAT_EQ(player->GetSkyTime(), 1.0f);
}

}  // namespace
