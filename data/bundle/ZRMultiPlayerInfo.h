#pragma once
#include <optional>
#include <string>

// One room slot of a multiplayer match.
struct ZRMultiPlayerInfo {
  static constexpr const char* TypeName = "ZRMultiPlayerInfo";

  int SlotIndex = 0;
  std::optional<std::string> ParticipantId;
  std::optional<std::string> Name;
  int Damage = 0;
  bool Onbuff1 = false;
  bool Onbuff2 = false;
  std::optional<std::string> Country;
  int EmoticonType = 0;
  int EmoticonViewTime = 0;
  int Badge = 0;
  int Atk = 0;
  int ResultRank = 0;

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("SlotIndex", self.SlotIndex);
    visit("ParticipantId", self.ParticipantId);
    visit("Name", self.Name);
    visit("Damage", self.Damage);
    visit("Onbuff1", self.Onbuff1);
    visit("Onbuff2", self.Onbuff2);
    visit("Country", self.Country);
    visit("EmoticonType", self.EmoticonType);
    visit("EmoticonViewTime", self.EmoticonViewTime);
    visit("Badge", self.Badge);
    visit("Atk", self.Atk);
    visit("ResultRank", self.ResultRank);
  }
};
