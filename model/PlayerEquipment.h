/*
 * Reads and changes the player's equipment fields in the shared bundle, and declares the saves,
 * loads and display texts that go with them. The inline setters change memory alone, so a change
 * that must last needs the matching Save call after it. The equipped item numbers feed the name
 * getters here and the price of the next rod in PlayerProgress, while the coin, XP and strike-time
 * bonuses also feed the capsule texts of PlayerNeedles. These parts reach the same player group
 * through the core, so a value set here is seen by the others at once.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/PlayerModelPart.h"

// The fixed int type makes this declaration complete enough for AbilitySum to take the enum by
// value; the full definition must name int as well.
enum class eAbility : int;

// The five equipped items, the stats and bonuses the fight uses, the upgrade counters and the
// smelting option slots of the four tackle items.
class PlayerEquipment : protected PlayerModelPart {
 public:
  static constexpr int kSmeltingSlots = 3;

  // The part keeps a reference to the core and owns no player data itself, so the core must
  // outlive it.
  explicit PlayerEquipment(PlayerModelCore& core) : PlayerModelPart(core) {}

  // Rebuilds the derived stats, the smelting sums and the bonuses, and saves sums and bonuses.
  void LoadStats();
  float GetAttackSpeed();
  float GetAttackBuffValue() const;
  float GetReelSpeedBuffValue() const;
  float GetStrikingDamageBuffValue() const;
  float GetLineBuffValue() const;
  bool GetSmeltingOpen() const;

  int GetEquipRod() const { return Player().m_wRod; }
  int GetEquipReel() const { return Player().m_wReel; }
  int GetEquipLure() const { return Player().m_wLure; }
  int GetEquipLine() const { return Player().m_wLine; }
  int GetEquipBoat() const { return Player().m_wBoat; }
  // The cast keeps the low 16 bits, so an index must lie in 0 to 65535: 65536 would be stored as 0
  // and -1 as 65535. The same holds for the four setters below.
  void SetEquipRod(int _index) { Player().m_wRod = static_cast<std::uint16_t>(_index); }
  void SetEquipReel(int _index) { Player().m_wReel = static_cast<std::uint16_t>(_index); }
  void SetEquipLure(int _index) { Player().m_wLure = static_cast<std::uint16_t>(_index); }
  void SetEquipLine(int _index) { Player().m_wLine = static_cast<std::uint16_t>(_index); }
  void SetEquipBoat(int _index) { Player().m_wBoat = static_cast<std::uint16_t>(_index); }
  void SaveRod();
  void SaveReel();
  void SaveLure();
  void SaveLine();
  void SaveBoat();
  int LoadRod() const;
  int LoadReel() const;
  int LoadLure() const;
  int LoadLine() const;
  int LoadBoat() const;
  void SaveItem();
  // The equipped number is passed on as the item id, so the name follows the Set call at once,
  // before anything is saved.
  std::string GetRodName() const { return ItemName(Player().m_wRod); }
  std::string GetReelName() const { return ItemName(Player().m_wReel); }
  std::string GetLureName() const { return ItemName(Player().m_wLure); }
  std::string GetLineName() const { return ItemName(Player().m_wLine); }
  std::string GetBoatName() const { return ItemName(Player().m_wBoat); }

  int GetAttack() const { return Player().m_attack; }
  // PlayerModelCore writes the level's table value into this same field whenever the level
  // changes, so a value set here lasts until then. A strength set through SetStr is replaced in
  // the same way.
  void SetAttack(int _attack) { Player().m_attack = _attack; }
  int GetStr() const { return Player().m_str; }
  void SetStr(int _str) { Player().m_str = _str; }
  void SetAttackSpeed(float _attackspeed) { Player().m_attackSpeed = _attackspeed; }
  float GetRodDamage() const { return Player().m_rodDamage; }
  void SetRodDamage(float _roddamage) { Player().m_rodDamage = _roddamage; }
  // The names here spell it Real, but the pair works on m_rollingReelSpeed; search for both
  // spellings when changing the reel speed.
  float GetRollingRealSpeed() const { return Player().m_rollingReelSpeed; }
  void SetRollingRealSpeed(float _realspeed) { Player().m_rollingReelSpeed = _realspeed; }
  float GetStrkingDamage() const { return Player().m_strikingDamage; }
  void SetStrkingDamage(float _strkingdamage) { Player().m_strikingDamage = _strkingdamage; }
  float GetLineLength() const { return Player().m_lineLength; }
  void SetLineLength(float _line) { Player().m_lineLength = _line; }
  float GetFishBlock() const { return Player().m_fishBlock; }
  void SetFishBlock(float _fishblock) { Player().m_fishBlock = _fishblock; }

  std::uint32_t GetPowerUpCounter() const { return Player().m_PowerUpCounter; }
  void SetPowerUpCounter(std::uint32_t _counter) { Player().m_PowerUpCounter = _counter; }
  std::uint32_t GetReelSpeedUpCounter() const { return Player().m_ReelSpeedUpConuter; }
  void SetRealSpeedUpCounter(std::uint32_t _counter) { Player().m_ReelSpeedUpConuter = _counter; }
  std::uint32_t GetSDamageUpCounter() const { return Player().m_SDamageUpCounter; }
  void SetStrkingDamageCounter(std::uint32_t _counter) { Player().m_SDamageUpCounter = _counter; }
  std::uint32_t GetLineUpCounter() const { return Player().m_LineUpCounter; }
  void SetLineUpCounter(std::uint32_t _counter) { Player().m_LineUpCounter = _counter; }
  void SavePowerUpCounter();
  void SaveReelSpeedUpCounter();
  void SaveSDamageUpCounter();
  void SaveLineUpCounter();
  std::uint32_t LoadPowerUpCounter() const;
  std::uint32_t LoadReelSpeedUpCounter() const;
  std::uint32_t LoadSDamageUpCounter() const;
  std::uint32_t LoadLineUpCounter() const;

  float GetCoinBonus() const { return Player().m_wCoinBonus; }
  // PlayerNeedles prints this bonus in its coin capsule text and adds 20 there while the capsule's
  // Show flag is set; the stored bonus itself stays without the 20.
  void SetCoinBonus(float _Value) { Player().m_wCoinBonus = _Value; }
  float GetXpBonus() const { return Player().m_wXpBonus; }
  void SetXpBonus(float _Value) { Player().m_wXpBonus = _Value; }
  float GetStkTime() const { return Player().m_wStkTime; }
  void SetStkTime(float _Value) { Player().m_wStkTime = _Value; }
  void SaveCoinBonus();
  void SaveXpBonus();
  void SaveStkTimeBonus();
  float LoadCoinBonus() const;
  float LoadXpBonus() const;
  float LoadStkTimeBonus() const;

  // Slot loaders read slot `num` (0 to 2), assign it and return it; savers write all three.
  bool LoadRodLock(int num);
  bool LoadRealLock(int num);
  bool LoadLureLock(int num);
  bool LoadLineLock(int num);
  // An option's kind and its value are loaded by separate calls. Refreshing slot 1 of the rod
  // takes LoadRodAbility(1) and LoadRodAbilityValue(1), and a whole rod takes both for 0, 1 and 2.
  int LoadRodAbility(int num);
  float LoadRodAbilityValue(int num);
  int LoadRealAbility(int num);
  float LoadRealAbilityValue(int num);
  int LoadLureAbility(int num);
  float LoadLureAbilityValue(int num);
  int LoadLineAbility(int num);
  float LoadLineAbilityValue(int num);
  void SaveRodLock();
  void SaveRealLock();
  void SaveLureLock();
  void SaveLineLock();
  // Kinds and values are also saved apart, so an option that changed in both needs this call and
  // SaveRodAbilityValue.
  void SaveRodAbility();
  void SaveRodAbilityValue();
  void SaveRealAbility();
  void SaveRealAbilityValue();
  void SaveLureAbility();
  void SaveLureAbilityValue();
  void SaveLineAbility();
  void SaveLineAbilityValue();

  void SaveUAtk();
  void SaveURealSpeed();
  void SaveUStkDmg();
  void SaveULine();
  void SaveUEscape();
  float LoadUAtk() const;
  float LoadURealSpeed() const;
  float LoadUStkDmg() const;
  float LoadULine() const;
  float LoadUEscape() const;

  void SaveFlagSmelting();
  int LoadFlagSmelting() const;
  void SaveUpgradeRod();
  void SaveUpgradeReel();
  void SaveUpgradeLure();
  void SaveUpgradeLine();
  bool LoadUpgradeRod();
  bool LoadUpgradeReel();
  bool LoadUpgradeLure();
  bool LoadUpgradeLine();

  std::string GetAttackValueText() const;
  std::string GetAttackBuffValueText() const;
  std::string GetReelSpeedValueText() const;
  std::string GetReelSpeedBuffValueText() const;
  std::string GetStrikingDamageValueText() const;
  std::string GetStrikingDamageBuffValueText() const;
  std::string GetLineValueText() const;
  std::string GetLineBuffValueText() const;
  std::string GetFishBlockText() const;

 protected:
  // Slots the bundle holds keys for (a bundle not made by GenerateNew holds none).
  int SmeltingSlotsInBundle() const;

 private:
  float AbilitySum(eAbility kind) const;
  std::string ItemName(int itemId) const;
  static std::size_t Slot(int num);
  // The vector's element type fixes T. The value comes back by copy, which a bool slot needs,
  // because a std::vector of bool has no bool objects to refer to.
  template <class T>
  T LoadSlot(ePlayerEntry entry, std::vector<T>& values, int num);
  void SaveSlots(ePlayerEntry entry);
};
