#pragma once
#include <array>
#include <cstdint>

#include "collection/tank/AquaCellData.h"
#include "collection/tank/eAquaSlotType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class AquaViewController;

// One cell of the aquarium's slot list: a kept fish (name, length, stars, growth gauge, grade
// mark, fully-grown mark), an empty slot, or the offer of two more slots.
class AquaCell : public eng::Behaviour {
 public:
  static constexpr int kStars = 5;
  static constexpr int kGradeMarks = 4;

  // Which grade mark a fish shows; -1 none.
  static int GradeMarkOf(std::uint16_t fishId, bool special);

  eAquaSlotType m_SlotType = eAquaSlotType::EmptySlot;
  eng::Ref<eng::GameObject> m_pFishGroup, m_pEmptyGroup, m_pAddGroup, m_pMaxMark;
  eng::Ref<eng::Image> m_pFishImage;
  eng::Ref<eng::Text> m_pName, m_pSize, m_pUnit;
  std::array<eng::Ref<eng::GameObject>, kStars> m_pStars;
  eng::Ref<eng::Image> m_pGauge;
  std::array<eng::Ref<eng::GameObject>, kGradeMarks> m_pGradeMarks;
  AquaCellData m_pCellData;
  eng::Ref<AquaViewController> m_pPage;

  // `growthTime`: the selected tank's row's growth time.
  void UpdateData(const AquaCellData& data, int growthTime, bool usUnit);
  void SetGradeMark(bool show);
  void OnClick();
};
