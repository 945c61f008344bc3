/*
 * Turns one slot record into what a cell of the aquarium list shows. UpdateData keeps a copy of
 * the record, picks the slot type from the fish id and switches on one of three groups; the fish
 * details are filled in just for a fish slot. The grade mark is worked out from the kept copy, so
 * the copy must be stored before SetGradeMark runs. Clicks go on to the page together with the
 * slot type.
 */
#include "collection/tank/AquaCell.h"

#include <algorithm>
#include <string>

#include "collection/book/BookWidgets.h"
#include "collection/tank/AquaViewController.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/FishingSpotTemplates.h"
#include "frame/localization/BF_Localization.h"

namespace {

constexpr float kFeetPerCm = 0.032808f;
constexpr int kNameSize = 24;
constexpr int kSmallestNameSize = 16;

bool EndsInCycle(std::uint16_t id, int first) {
  // The marked ids repeat every 11 from `first` up to 131, then one special id after 150.
  return id >= first && id <= first + 121 && (id - first) % 11 == 0;
}

}  // namespace

// The order of the tests matters: the id cycles win over the special flag, so a special fish with
// id 21 (10 + 11) still gets mark 0, not 2.
int AquaCell::GradeMarkOf(std::uint16_t fishId, bool special) {
  if (EndsInCycle(fishId, 10) || fishId == 154) return 0;
  if (EndsInCycle(fishId, 11) || fishId == 155) return 1;
  if (special) return 2;
  if ((fishId >= 133 && fishId <= 144) || fishId == 156) return 3;
  return -1;
}

void AquaCell::UpdateData(const AquaCellData& data, int growthTime, bool usUnit) {
  m_pCellData = data;
  const AquaSlot& fish = data.m_pAquaSaveTemplate;
  const std::uint16_t id = fish.m_FishID;
  m_SlotType = id == AquaCellData::kAddSlotFishId ? eAquaSlotType::AddSlot
               : id == 0                          ? eAquaSlotType::EmptySlot
                                                  : eAquaSlotType::FishSlot;
  BookWidgets::SetActive(m_pAddGroup, m_SlotType == eAquaSlotType::AddSlot);
  BookWidgets::SetActive(m_pEmptyGroup, m_SlotType == eAquaSlotType::EmptySlot);
  BookWidgets::SetActive(m_pFishGroup, m_SlotType == eAquaSlotType::FishSlot);
  // The object's name carries the list index, and OnClick hands this same object to the page.
  gameObject()->SetName(std::to_string(data.m_Index));
  if (m_SlotType != eAquaSlotType::FishSlot) return;
  BookWidgets::SetActive(m_pMaxMark, fish.m_MaxMark);
  const tbl_fishInfo row = BF_Table::Instance().GetTblFishInfo(id);
  if (m_pName) {
    BookWidgets::SetFitted(*m_pName, BaseFrame::BF_Localization::Instance().GetTextTbl_fishInfo("tbl_fishInfo_" + std::to_string(id)),
                           kNameSize, kSmallestNameSize);
  }
  if (m_pSize) m_pSize->text = BookWidgets::TwoDecimals(usUnit ? fish.m_FishLength * kFeetPerCm : fish.m_FishLength);
  if (m_pUnit) m_pUnit->text = usUnit ? "ft" : "cm";
  for (int i = 0; i < kStars; ++i) BookWidgets::SetActive(m_pStars[static_cast<std::size_t>(i)], i < fish.m_FishRarity);
  if (m_pFishImage) m_pFishImage->color = FishingSpotTemplates::FishColor(row);
  SetGradeMark(true);
  if (m_pGauge) {
    // m_GrowTime counts down: 25 left of 100 gives 0.25, a gauge filled to 0.75. A growth time of
    // zero or less shows a full gauge instead of dividing by zero.
    const float left = growthTime > 0 ? static_cast<float>(fish.m_GrowTime) / static_cast<float>(growthTime) : 0.0f;
    m_pGauge->SetFillAmount(std::clamp(1.0f - left, 0.0f, 1.0f));
  }
}

void AquaCell::SetGradeMark(bool show) {
  const int mark = show ? GradeMarkOf(m_pCellData.m_pAquaSaveTemplate.m_FishID, m_pCellData.m_pAquaSaveTemplate.m_isSpecialFish) : -1;
  // A mark of -1 equals no index, so it switches every grade mark off.
  for (int i = 0; i < kGradeMarks; ++i) BookWidgets::SetActive(m_pGradeMarks[static_cast<std::size_t>(i)], i == mark);
}

void AquaCell::OnClick() {
  if (m_SlotType == eAquaSlotType::EmptySlot) return;
  if (AquaViewController* page = m_pPage.get()) page->OnUIAquaEventResult(gameObject(), m_SlotType);
}
