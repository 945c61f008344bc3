/*
 * Holds the smelting options of four tackle items as parallel lists, plus single values and flags
 * that each have a name text beside them. For one item, the same index in the lock, ability and
 * value lists describes the same slot, so the lists have to stay equally long and be changed
 * together. Fields walks the values and names in pairs and passes whole vectors, leaving their
 * elements to the visitor.
 */
#pragma once
#include <string>
#include <vector>

// Smelting state: three option slots per tackle item ("Real" is the reel), the summed option values and the smelting and upgrade flags with their entry names.
struct SmeltingGroupBundle {
  static constexpr const char* TypeName = "SmeltingGroupBundle";

  // A vector of bool packs its elements as bits, so an element cannot be bound to a bool
  // reference. Generic code over these lists has to copy elements out, as the cloud record's
  // TakeStored and Put do.
  std::vector<bool> m_wRodLock{false, false, false};
  // The name lists start empty while the value lists start with three elements, so a name must not
  // be fetched by slot index until its list has been filled.
  std::vector<std::string> m_szRodLock;
  std::vector<bool> m_wRealLock{false, false, false};
  std::vector<std::string> m_szRealLock;
  std::vector<bool> m_wLureLock{false, false, false};
  std::vector<std::string> m_szLureLock;
  std::vector<bool> m_wLineLock{false, false, false};
  std::vector<std::string> m_szLineLock;
  // The option kinds in eAbility start at 1, so the starting 0 matches none of them: a slot at 0
  // has no option.
  std::vector<int> m_wRodAbility{0, 0, 0};
  std::vector<std::string> m_szRodAbility;
  // The number that belongs to the option kind at the same index of m_wRodAbility; moving one
  // without the other would give a slot another slot's strength.
  std::vector<float> m_wRodAbilityValue{0, 0, 0};
  std::vector<std::string> m_szRodAbilityValue;
  std::vector<int> m_wRealAbility{0, 0, 0};
  std::vector<std::string> m_szRealAbility;
  std::vector<float> m_wRealAbilityValue{0, 0, 0};
  std::vector<std::string> m_szRealAbilityValue;
  std::vector<int> m_wLureAbility{0, 0, 0};
  std::vector<std::string> m_szLureAbility;
  std::vector<float> m_wLureAbilityValue{0, 0, 0};
  std::vector<std::string> m_szLureAbilityValue;
  std::vector<int> m_wLineAbility{0, 0, 0};
  std::vector<std::string> m_szLineAbility;
  std::vector<float> m_wLineAbilityValue{0, 0, 0};
  std::vector<std::string> m_szLineAbilityValue;
  // Single floats from here on, one for the whole player and not one per tackle item.
  float m_wUAtk = 0;
  std::string m_szUAtk = "UAtk";
  float m_wURealSpeed = 0;
  std::string m_szURealSpeed = "URealSpeed";
  float m_wUStkDmg = 0;
  std::string m_szUStkDmg = "UStkDmg";
  float m_wULine = 0;
  std::string m_szULine = "ULine";
  float m_wUEscape = 0;
  std::string m_szUEscape = "UEscape";
  // An int that starts at 1, unlike the bool upgrade flags below that start false. The cloud
  // record carries it as m_SmeltingTutorial.
  int m_flagSmelting = 1;
  std::string m_szflagSmelting = "flagSmelting";
  bool m_flagUpgradeRod = false;
  std::string m_szflagUpgradeRod = "flagUpgradeRod";
  bool m_flagUpgradeReel = false;
  std::string m_szflagUpgradeReel = "flagUpgradeReel";
  bool m_flagUpgradeLure = false;
  std::string m_szflagUpgradeLure = "flagUpgradeLure";
  bool m_flagUpgradeLine = false;
  std::string m_szflagUpgradeLine = "flagUpgradeLine";

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    // Each value list is followed by its name list. A form that works by position relies on that
    // alternation, so add new pairs without moving the existing ones.
    visit("m_wRodLock", self.m_wRodLock);
    visit("m_szRodLock", self.m_szRodLock);
    visit("m_wRealLock", self.m_wRealLock);
    visit("m_szRealLock", self.m_szRealLock);
    visit("m_wLureLock", self.m_wLureLock);
    visit("m_szLureLock", self.m_szLureLock);
    visit("m_wLineLock", self.m_wLineLock);
    visit("m_szLineLock", self.m_szLineLock);
    visit("m_wRodAbility", self.m_wRodAbility);
    visit("m_szRodAbility", self.m_szRodAbility);
    visit("m_wRodAbilityValue", self.m_wRodAbilityValue);
    visit("m_szRodAbilityValue", self.m_szRodAbilityValue);
    visit("m_wRealAbility", self.m_wRealAbility);
    visit("m_szRealAbility", self.m_szRealAbility);
    visit("m_wRealAbilityValue", self.m_wRealAbilityValue);
    visit("m_szRealAbilityValue", self.m_szRealAbilityValue);
    visit("m_wLureAbility", self.m_wLureAbility);
    visit("m_szLureAbility", self.m_szLureAbility);
    visit("m_wLureAbilityValue", self.m_wLureAbilityValue);
    visit("m_szLureAbilityValue", self.m_szLureAbilityValue);
    visit("m_wLineAbility", self.m_wLineAbility);
    visit("m_szLineAbility", self.m_szLineAbility);
    visit("m_wLineAbilityValue", self.m_wLineAbilityValue);
    visit("m_szLineAbilityValue", self.m_szLineAbilityValue);
    visit("m_wUAtk", self.m_wUAtk);
    visit("m_szUAtk", self.m_szUAtk);
    visit("m_wURealSpeed", self.m_wURealSpeed);
    visit("m_szURealSpeed", self.m_szURealSpeed);
    visit("m_wUStkDmg", self.m_wUStkDmg);
    visit("m_szUStkDmg", self.m_szUStkDmg);
    visit("m_wULine", self.m_wULine);
    visit("m_szULine", self.m_szULine);
    visit("m_wUEscape", self.m_wUEscape);
    visit("m_szUEscape", self.m_szUEscape);
    visit("m_flagSmelting", self.m_flagSmelting);
    visit("m_szflagSmelting", self.m_szflagSmelting);
    visit("m_flagUpgradeRod", self.m_flagUpgradeRod);
    visit("m_szflagUpgradeRod", self.m_szflagUpgradeRod);
    visit("m_flagUpgradeReel", self.m_flagUpgradeReel);
    visit("m_szflagUpgradeReel", self.m_szflagUpgradeReel);
    visit("m_flagUpgradeLure", self.m_flagUpgradeLure);
    visit("m_szflagUpgradeLure", self.m_szflagUpgradeLure);
    visit("m_flagUpgradeLine", self.m_flagUpgradeLine);
    visit("m_szflagUpgradeLine", self.m_szflagUpgradeLine);
  }
};
