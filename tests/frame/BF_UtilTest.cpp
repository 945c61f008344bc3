/*
 * Checks the static helpers of BF_Util: random draws, text formats, unit conversion, angles,
 * searches in an object hierarchy and the network check. Where a helper leans on engine state,
 * such as the clock, the random generator or the reachability object, the test sets that state up
 * itself.
 */
#include "frame/util/BF_Util.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"
#include "engine/services/Random.h"
#include "support/Harness.h"

namespace {

using BaseFrame::BF_Util;

// With weights 0, 1, 1 the first entry has no share, so a draw gives index 1 or 2. If the weights
// add up to zero the answer is 0, which a caller cannot tell from a real draw of the first entry.
TEST(BF_UtilTest, WeightedDrawNeverPicksAZeroRate) {
  test::Harness h;
  for (int i = 0; i < 500; ++i) EXPECT_NE(BF_Util::ProbabilityRandom(std::vector<float>{0, 1, 1}), 0);
  EXPECT_EQ(BF_Util::ProbabilityRandom(std::vector<float>{0, 0}), 0);
}

// The seed is the day number alone, so starts on the same day of any month repeat the same
// sequence. Here 20:00 plus 9 hours is 05:00 on the 16th, hence 16. The first draw is compared
// because it reveals which seed was used.
TEST(BF_UtilTest, SeedIsTheDayOfTheLocalMonth) {
  test::Harness h;
  using namespace std::chrono;
  // 20:00 UTC on the 15th is already the 16th on the device (9 hours ahead).
  h.clock().SetUtc(sys_days{year{2027} / March / 15} + hours(20));
  BF_Util::InitRandom();
  const int first = eng::Random::Range(0, 1 << 30);
  eng::Random::InitState(16);
  EXPECT_EQ(eng::Random::Range(0, 1 << 30), first);
}

// The argument types select the rule: whole numbers leave out the upper bound, so 3 to 5 gives 3
// or 4, while floats may reach it.
TEST(BF_UtilTest, RangesFollowTheTwoDrawKinds) {
  test::Harness h;
  for (int i = 0; i < 200; ++i) {
    const int whole = BF_Util::RandomRange(3, 5);
    EXPECT_TRUE(whole == 3 || whole == 4);
    const int inclusive = BF_Util::RandomRangeInclusive(3, 4);
    EXPECT_TRUE(inclusive == 3 || inclusive == 4);
    const float real = BF_Util::RandomRange(1.0f, 2.0f);
    EXPECT_TRUE(real >= 1.0f && real <= 2.0f);
  }
}

TEST(BF_UtilTest, TextFormats) {
  struct Case {
    long long value;
    const char* text;
  };
  // Zero gives an empty text, so a caller that wants to show a 0 has to supply it.
  for (Case c : {Case{0, ""}, Case{7, "7"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"}, Case{-45000, "-45,000"}})
    EXPECT_EQ(BF_Util::GetThousandCommaText(c.value), c.text);
  // At most two decimals are kept, and trailing zeros go together with the point.
  EXPECT_EQ(BF_Util::RoundToSecond(1.5f), "1.5");
  EXPECT_EQ(BF_Util::RoundToSecond(2.0f), "2");
  EXPECT_EQ(BF_Util::RoundToSecond(1.234f), "1.23");
  // The limit is a width, not UTF-8 bytes, of which each syllable has three. Two syllables use 4
  // of the 5, and a third would need 6; a character that does not fit is dropped whole.
  EXPECT_EQ(BF_Util::TrimStringWithLengthOfByte("가나다라", 5), "가나");  // each syllable counts 2
  EXPECT_EQ(BF_Util::TrimStringWithLengthOfByte("abc", 5), "abc");
  EXPECT_EQ(BF_Util::TrimStringWithLengthOfByte("ab가", 3), "ab");
  EXPECT_EQ(BF_Util::GetMarketUrl("123", "com.maker.game"), "market://details?id=com.maker.game");
}

// Fish lengths start from centimetres, so 100 becomes 3.28 ft, while common lengths start from
// metres. The two points differ by 1, 5, 1 and still give 45 degrees, so the angle uses x and z
// and ignores height.
TEST(BF_UtilTest, UnitsAndAngles) {
  EXPECT_FLOAT_EQ(BF_Util::WeightUnitConverter(10, BaseFrame::WeightUnit::lbs), 22.04623f);
  EXPECT_FLOAT_EQ(BF_Util::LenghCommonUnitConverter(10, BaseFrame::LengthUnit::yd), 10.93613f);
  EXPECT_FLOAT_EQ(BF_Util::LenghFishUnitConverter(100, BaseFrame::FishLengthUnit::ft), 3.28f);
  EXPECT_FLOAT_EQ(BF_Util::LenghFishUnitConverter(100, BaseFrame::FishLengthUnit::cm), 100);
  EXPECT_NEAR(BF_Util::GetAngle({0, 0, 0}, {1, 5, 1}), 45.0f, 1e-4f);
}

// One target sits directly below root and the other a level deeper, so both depth and the inactive
// flag are exercised.
TEST(BF_UtilTest, FindsObjectsInAHierarchyInactiveOnesOnlyWhenAsked) {
  test::Harness h;
  auto* root = eng::GameObject::Create("root");
  auto* hidden = eng::GameObject::Create("target", root->transform());
  hidden->SetActive(false);
  auto* shown = eng::GameObject::Create("target", eng::GameObject::Create("branch", root->transform())->transform());
  EXPECT_EQ(BF_Util::FindObject(root, "target", false), shown);
  EXPECT_EQ(BF_Util::FindObject(root, "target", true), hidden);
  EXPECT_EQ(BF_Util::FindObjectAll(root, "target", true).size(), 2u);
  EXPECT_EQ(BF_Util::FindObject(root, "none", true), nullptr);
  // The last argument is the active state to set, so true switches the object on. The search has
  // to include inactive objects, or the hidden one would never be reached.
  BF_Util::HideObject(root, "target", true);
  EXPECT_TRUE(hidden->activeSelf());
  hidden->tag = shown->tag = "Fish";
  hidden->SetActive(false);
  // This search takes no flag and finds inactive objects as well, here the one switched off just
  // above.
  EXPECT_EQ(BF_Util::FindObjectWithTag(root, "Fish"), hidden);
  EXPECT_EQ(BF_Util::GetObjectCountWithTag(root, "Fish", false), 1);
  EXPECT_EQ(BF_Util::GetObjectCountWithTag(root, "Fish", true), 2);
  EXPECT_FALSE(BF_Util::GetObjectBoolWithTag(root, "Rod"));
}

TEST(BF_UtilTest, NetworkCheckAsksTheDevice) {
  auto reachability = std::make_shared<eng::FakeReachability>();
  eng::Device::SetReachability(reachability);
  test::Harness h;
  reachability->reachable = true;
  EXPECT_TRUE(BF_Util::CheckConnectNetwork(true));
  reachability->reachable = false;
  EXPECT_FALSE(BF_Util::CheckConnectNetwork(true));
  eng::Device::Reset();
}

}  // namespace
