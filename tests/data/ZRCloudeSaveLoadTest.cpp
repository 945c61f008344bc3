/*
 * Checks the text forms that a cloud save depends on. The TimeSpan cases convert ticks to text and
 * back, then try malformed texts. The record cases parse hand-written JSON of several versions,
 * then write a filled record, read it back and compare.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/cloud/TimeSpan.h"
#include "data/cloud/ZRCloudeSaveLoad.h"
#include "engine/services/Log.h"
#include "support/Harness.h"

namespace {

TEST(TimeSpanTest, TheTextFormHasDaysAndFractionsOnlyWhenThereAreAny) {
  // In the third case 61 seconds and 5 ticks give "00:01:01.0000005": a tick is 100 ns, and the
  // fraction is padded to seven digits.
  const struct {
    std::int64_t ticks;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},
      {TimeSpan::TicksPerSecond * (2 * 3600 + 3 * 60 + 4), "02:03:04"},
      {TimeSpan::TicksPerSecond * 61 + 5, "00:01:01.0000005"},
      {TimeSpan::TicksPerSecond * (86400LL * 3 + 59), "3.00:00:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeSpan::FromTicks(c.ticks).ToText(), c.text);
    EXPECT_EQ(TimeSpan::Parse(c.text), TimeSpan::FromTicks(c.ticks));
  }
  // Near misses: a one-digit hour, 60 minutes, 24 hours without a day part, a sign, a short
  // fraction, a trailing space.
  for (const char* bad : {"", "1:02:03", "00:60:00", "24:00:00", "-00:00:01", "00:00:01.5", "00:00:01 ", "x.00:00:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(TimeSpan::Parse(bad));
  }
}

class ZRCloudeSaveLoadTextTest : public ::testing::Test {
 protected:
  test::Harness harness;
};

TEST_F(ZRCloudeSaveLoadTextTest, OlderVersionsOfTheGameAreTakenWithoutTheirPlayTime) {
  // "GPv" is taken without a number, while 10 must count as above 3 and 99999999999 exceeds 32
  // bits.
  const struct {
    const char* version;
    bool taken;
    double playSeconds;
  } cases[] = {{"GPv3", true, 3600}, {"GPv2", true, 0}, {"GPv", true, 0}, {"GPv4", false, 0},
               {"GPv10", false, 0}, {"GPv99999999999", false, 0}, {"gpv3", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    eng::Log::ScopedCapture log;
    const std::string text = std::string("{\"m_Version\": \"") + c.version +
                             "\", \"m_wLevel\": 4, \"m_wMapID\": 2, \"m_totalPlayTime\": \"01:00:00\"}";
    const auto record = ZRCloudeSaveLoad::FromString(text);
    ASSERT_EQ(record.has_value(), c.taken);
    if (!record) continue;
    EXPECT_EQ(record->m_wLevel, 4);
    EXPECT_EQ(record->m_dwQuestID, 1);  // missing members keep their creation values
    EXPECT_EQ(record->m_wBoat, 5000);
    EXPECT_NEAR(record->GetTotalPlayingTime().TotalSeconds(), c.playSeconds, 0.01);
  }
}

TEST_F(ZRCloudeSaveLoadTextTest, TheTextFormIsReadBackAsItWasWritten) {
  ZRCloudeSaveLoad record;
  record.m_wLevel = 12;
  record.m_wMapID = 3;
  record.m_dwMoney = 4321;
  // 0.1f has no exact binary form, so the exact comparison below needs enough digits written.
  record.m_fFishBestLength = {0.1f, 55.25f};
  record.m_szFishDate = {"", "12/31/2026 09:05:03"};
  record.InAppLevelUpPackBuy03_02 = true;
  const std::string text = record.ToString();
  // Searching backwards from position 0 can match only at the start, making this a prefix check.
  EXPECT_EQ(text.rfind("{\n  \"m_Version\": \"GPv3\",\n  \"m_wLevel\": 12,", 0), 0u);
  EXPECT_NE(text.find("\"m_totalPlayTime\": \"00:00:00\"\n}"), std::string::npos);
  auto read = ZRCloudeSaveLoad::FromString(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->m_dwMoney, 4321);
  EXPECT_EQ(read->m_fFishBestLength, record.m_fFishBestLength);
  EXPECT_EQ(read->m_szFishDate, record.m_szFishDate);
  EXPECT_TRUE(read->InAppLevelUpPackBuy03_02);
  // Writing again also covers written members not compared one by one above.
  EXPECT_EQ(read->ToString(), text);
}

}  // namespace
