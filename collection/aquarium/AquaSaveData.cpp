/*
 * Builds the starting save and writes a save as one text of fields told apart by position, so
 * their order must not change.
 */
#include "collection/aquarium/AquaSaveData.h"

#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaSaveFields.h"

AquaSaveData AquaSaveData::Fresh() {
  AquaSaveData fresh;
  // Every tank gets its slots and date, but only the first is opened.
  fresh.m_MaxSlotNum.fill(kFreshSlots);
  fresh.m_FeedBtnCoolTimeDate.fill(AquaDateText::Minimum());
  fresh.m_ActiveAqua[0] = true;
  return fresh;
}

std::string AquaSaveData::ToText() const {
  std::string text = AquaSaveFields::Write(static_cast<int>(_slotList.size())) + ';' +
                     AquaSaveFields::Write(m_FishFood) + ';' + AquaSaveFields::Write(m_FishingSceneFullMark);
  for (int tank = 0; tank < kTankCount; ++tank) {
    const auto t = static_cast<std::size_t>(tank);
    // The first tank is written as open whatever its flag says.
    text += ';' + AquaSaveFields::Write(tank == 0 || m_ActiveAqua[t]);
    text += ';' + AquaSaveFields::Write(m_SelectSceneFullMark[t]);
    text += ';' + AquaSaveFields::Write(m_MaxSlotNum[t]);
    text += ';' + m_FeedBtnCoolTimeDate[t];
    text += ';' + AquaSaveFields::Write(static_cast<std::int64_t>(m_FeedBtnCoolTime[t]));
  }
  // No separator is added here, so ToString must bring its own.
  for (const AquaSlot& fish : _slotList) text += fish.ToString();
  return text;
}
