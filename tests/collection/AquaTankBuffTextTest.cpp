/*
 * Checks the wording of tank buffs: which stats a tank names, in what order and in which unit. A
 * single table row with four non-zero stats serves all tanks, so differences between the texts
 * come from the tank number alone.
 */
#include <gtest/gtest.h>

#include "collection/tank/AquaTankBuffText.h"
#include "data/tables/tbl_aquarium.h"
#include "frame/localization/BF_Localization.h"
#include "support/Harness.h"

namespace {

class AquaTankBuffTextTest : public ::testing::Test {
 protected:
  // The harness member is built before this body runs, so the localization starts on a running
  // engine. English is set because the expected texts are English.
  AquaTankBuffTextTest() {
    BaseFrame::BF_Localization::Instance().Init();
    BaseFrame::BF_Localization::Instance().SetCurrentLanguage("English");
    row.wData_Atk = 30;
    row.wData_RealSpeed = 20;
    row.wData_StkDmg = 5;
    row.wData_Line = 20;
  }
  test::Harness h;
  tbl_aquarium row;
};

TEST_F(AquaTankBuffTextTest, EachTankNamesTheStatsItsRowRaises) {
  const struct {
    int tank;
    const char* text;
  } cases[] = {
      {0, ""},
      {1, "Strike Damage 5%"},
      {2, "Attack 30\nStrike Damage 5%"},
      {3, "Attack 30\nLine 20m"},
      {4, "Reel Speed 20%\nLine 20m"},
      {5, "Attack 30\nStrike Damage 5%\nLine 20m"},
      {6, "Attack 30\nReel Speed 20%\nLine 20m"},
  };
  for (const auto& c : cases) EXPECT_EQ(AquaTankBuffText::Of(c.tank, row, false), c.text) << c.tank;
}

TEST_F(AquaTankBuffTextTest, UnderTheUsUnitLinesShowInWholeYards) {
  // 20 m is about 21.87 yd, and the fraction is cut off, not rounded up to 22.
  EXPECT_EQ(AquaTankBuffText::Line(20, true), "21yd");
  EXPECT_EQ(AquaTankBuffText::Of(3, row, true), "Attack 30\nLine 21yd");
  // The model keeps attack, reel, striking, line; the labels read attack, striking, reel, line.
  EXPECT_EQ(AquaTankBuffText::Totals({100, 30, 15, 20}, true),
            (std::array<std::string, 4>{"+100", "+15%", "+30%", "+21yd"}));
}

}  // namespace
