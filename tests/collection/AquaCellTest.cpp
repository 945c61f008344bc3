/*
 * Checks an aquarium cell in two ways: the grade mark worked out from a fish id and a flag, and
 * what the cell shows after UpdateData. The second test builds the cell and its child widgets by
 * hand, then refills that one cell with different data.
 */
#include <gtest/gtest.h>

#include "collection/tank/AquaCell.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace {

// The id alone does not decide the mark: 12 gives 2 with the flag and -1 without it, while 133
// gives 3 without it.
TEST(AquaCellTest, GradeMarksFollowTheFishIdsAndTheSpecialFlag) {
  const struct {
    std::uint16_t id;
    bool special;
    int mark;
  } cases[] = {{10, false, 0},  {131, true, 0},  {154, false, 0}, {11, false, 1}, {132, false, 1}, {155, true, 1},
               {12, true, 2},   {133, false, 3}, {144, false, 3}, {156, false, 3}, {140, true, 2},  {12, false, -1},
               {142, false, 3}, {145, false, -1}, {120, false, 0}, {9, false, -1}};
  for (const auto& c : cases) EXPECT_EQ(AquaCell::GradeMarkOf(c.id, c.special), c.mark) << c.id << " " << c.special;
}

TEST(AquaCellTest, AFishCellShowsItsLengthInFeetUnderTheUsUnitAndItsGrowth) {
  test::Harness h;
  BF_Table::Instance().Init();
  eng::GameObject* go = eng::GameObject::CreateUI("Cell");
  auto* cell = go->AddComponent<AquaCell>();
  cell->m_pSize = eng::GameObject::CreateUI("Size", go->transform())->AddComponent<eng::Text>();
  cell->m_pUnit = eng::GameObject::CreateUI("Unit", go->transform())->AddComponent<eng::Text>();
  cell->m_pGauge = eng::GameObject::CreateUI("Gauge", go->transform())->AddComponent<eng::Image>();
  AquaCellData data;
  data.m_Index = 4;
  data.m_pAquaSaveTemplate.m_FishID = 20;
  data.m_pAquaSaveTemplate.m_FishLength = 50;
  // This is the time still to grow, so the gauge shows the rest: 1 - 3600 / 14400 = 0.75. The
  // length of 50 cm is 50 / 30.48 = 1.64 ft.
  data.m_pAquaSaveTemplate.m_GrowTime = 3600;
  cell->UpdateData(data, 14400, true);
  EXPECT_EQ(cell->m_SlotType, eAquaSlotType::FishSlot);
  EXPECT_EQ(cell->m_pSize->text, "1.64");
  EXPECT_EQ(cell->m_pUnit->text, "ft");
  EXPECT_FLOAT_EQ(cell->m_pGauge->fillAmount(), 0.75f);
  EXPECT_EQ(go->name(), "4");
  data.m_pAquaSaveTemplate.m_FishID = AquaCellData::kAddSlotFishId;
  cell->UpdateData(data, 14400, true);
  EXPECT_EQ(cell->m_SlotType, eAquaSlotType::AddSlot);
  data.m_pAquaSaveTemplate.m_FishID = 0;
  cell->UpdateData(data, 14400, false);
  EXPECT_EQ(cell->m_SlotType, eAquaSlotType::EmptySlot);
}

}  // namespace
