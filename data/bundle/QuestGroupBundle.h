#pragma once
#include <cstdint>

// The current quest of the quest chain.
struct QuestGroupBundle {
  static constexpr const char* TypeName = "QuestGroupBundle";

  std::uint16_t m_QuestID = 1;
  std::uint16_t m_QuestCount = 0;
  bool m_finishQuest = false;
  bool m_QuestNewCheck = true;

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("m_QuestID", self.m_QuestID);
    visit("m_QuestCount", self.m_QuestCount);
    visit("m_finishQuest", self.m_finishQuest);
    visit("m_QuestNewCheck", self.m_QuestNewCheck);
  }
};
