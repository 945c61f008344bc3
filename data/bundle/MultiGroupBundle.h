#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/bundle/ReadOnlyField.h"
#include "data/bundle/ZRMultiPlayerInfo.h"
#include "data/bundle/eMultiGameState.h"

// The multiplayer match: state, damage totals, the room's players and the own slot.
struct MultiGroupBundle {
  static constexpr const char* TypeName = "MultiGroupBundle";

  bool m_isMultiGameOver = false;
  int m_MultiLeaderboardRank = 0;
  std::int64_t m_MultiLeaderboardRankPoint = 0;
  std::uint16_t m_wMultiTime = 80;
  eMultiGameState m_MultiGameState = eMultiGameState::Init;
  std::string m_MyCountry = "aq";
  bool m_flagMultiBuff1 = false;
  bool m_flagMultiBuff2 = false;
  int m_MultiTotalDamage = 0;
  int m_PreMultiTotalDamage = 0;
  std::vector<ZRMultiPlayerInfo> m_MultiPlayerInfoList;
  int m_MultiMySlotIndex = 0;
  std::optional<std::string> m_MultiMyParticipantId;
  std::optional<std::string> m_MultiMyName;
  int m_MultiMyAtk = 0;
  int m_MultiMyBadge = 0;
  int m_MultiAddDamage = 0;
  bool m_isMultiGameSuccess = false;

  // Damage of every player of the room, summed on each read; four totals near the int limit
  // would overflow an int.
  std::int64_t MultiAllPlayerTotalDamage() const {
    std::int64_t total = 0;
    for (const ZRMultiPlayerInfo& player : m_MultiPlayerInfoList) total += player.Damage;
    return total;
  }

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("m_isMultiGameOver", self.m_isMultiGameOver);
    visit("m_MultiLeaderboardRank", self.m_MultiLeaderboardRank);
    visit("m_MultiLeaderboardRankPoint", self.m_MultiLeaderboardRankPoint);
    visit("m_wMultiTime", self.m_wMultiTime);
    visit("m_MultiGameState", self.m_MultiGameState);
    visit("m_MyCountry", self.m_MyCountry);
    visit("m_flagMultiBuff1", self.m_flagMultiBuff1);
    visit("m_flagMultiBuff2", self.m_flagMultiBuff2);
    visit("m_MultiTotalDamage", self.m_MultiTotalDamage);
    visit("m_PreMultiTotalDamage", self.m_PreMultiTotalDamage);
    visit("m_MultiPlayerInfoList", self.m_MultiPlayerInfoList);
    visit("m_MultiMySlotIndex", self.m_MultiMySlotIndex);
    visit("m_MultiMyParticipantId", self.m_MultiMyParticipantId);
    visit("m_MultiMyName", self.m_MultiMyName);
    visit("m_MultiMyAtk", self.m_MultiMyAtk);
    visit("m_MultiMyBadge", self.m_MultiMyBadge);
    visit("m_MultiAddDamage", self.m_MultiAddDamage);
    visit("m_isMultiGameSuccess", self.m_isMultiGameSuccess);
    visit("MultiAllPlayerTotalDamage", ReadOnlyField<std::int64_t>{self.MultiAllPlayerTotalDamage()});
  }
};
