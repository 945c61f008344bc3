/*
 * Gives callers access to buff state that lives in the player bundle; the class itself declares no
 * fields but a constant. The short getters and setters work on memory, and the Save and Load
 * methods connect that memory to storage. A changed value is stored once its save method has run,
 * which some setters do themselves. Const loads hand back the stored value for the caller to
 * assign, while the others may change the bundle too.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/bundle/DateTime.h"
#include "data/bundle/PlayerGroupBundle.h"
#include "model/PlayerModelPart.h"

// The special buff, the timed effects (lure, turtle, ad boat, ad turtle), secret mode, the
// multiplayer buffs, the aquarium wave and the feed stock.
class PlayerBuffs : protected PlayerModelPart {
 public:
  static constexpr std::uint16_t kSpecialBuffTime = 300;  // seconds a special buff lasts

  // PlayerModelPart is a protected base, so its bundle accessors and save helpers are usable in
  // here but out of reach of callers.
  explicit PlayerBuffs(PlayerModelCore& core) : PlayerModelPart(core) {}

  // Stores the type and the items that type gives (the others become 0).
  void SetSpecialBuffItem(SpecialBuff _BuffItem);
  bool GetOnSpecialBuff() const { return Player().m_isSpecialBuff; }
  // Switches the flag alone; type, items and time stay as they are.
  void SetOnSpecialBuff(bool _flag) { Player().m_isSpecialBuff = _flag; }
  SpecialBuff GetSpecialBuffType() const { return Player().m_SpecialBuffType; }
  // Leaves the items as they were; SetSpecialBuffItem called with a type changes both together.
  void SetSpecialBuffType(SpecialBuff _type) { Player().m_SpecialBuffType = _type; }
  std::uint16_t GetSpecialBuffItem(int _index) const;
  void SetSpecialBuffItem(int _index, std::uint16_t _value);
  float GetSpecialBuffDeltaTime() const { return Player().m_fSpecialBuffDeltaTime; }
  void SetSpecialBuffDeltaTime(float _deltaTime) { Player().m_fSpecialBuffDeltaTime = _deltaTime; }
  std::uint16_t GetSpecialBuffTime() const { return Player().m_wSpecialBuffTime; }
  void SetSpecialBuffTime(std::uint16_t _Time) { Player().m_wSpecialBuffTime = _Time; }
  int GetSpecialFishAppearanceCount() const { return Player().m_SpecialFishAppearanceCount; }
  void SetSpecialFishAppearanceCount(int _count) { Player().m_SpecialFishAppearanceCount = _count; }
  // The buff has run out: off, no type, no items left to add to the fight, a fresh 300 s.
  void EndSpecialBuff();
  void SaveSpecialBuffAll();
  void LoadSpecialBuffAll();
  void SaveIsSpecialBuff();
  void SaveSpecialBuffType();
  void SaveSpecialBuffTime();
  void SaveSpecialFishAppearanceCount();
  void SaveSpecialBuffNowDate();
  bool LoadIsSpecialBuff() const;
  SpecialBuff LoadSpecialBuffType() const;
  std::uint16_t LoadSpecialBuffTime() const;
  int LoadSpecialFishAppearanceCount() const;
  std::string LoadSpecialBuffNowDate() const;

  // For lure, turtle and ad boat the flag setter stores at once, but the time setters change
  // memory and need their own save call.
  bool GetLureEffect() const { return System().m_wLureEffect; }
  void SetLureEffect(bool value);
  void SaveLureEffect();
  bool LoadLureEffect() const;
  std::uint16_t GetLureEffectTime() const { return System().m_wLureEffectTime; }
  void SetLureEffectTime(std::uint16_t lureEffectTime) { System().m_wLureEffectTime = lureEffectTime; }
  void SetLureEffectTimeStamp(const DateTime& value) { EndTimes().m_wLureEffectEndTimestamp = value; }
  void SaveLureEffectTimeStamp();
  std::uint16_t LoadLureEffectTime();

  bool GetTurtleEffect() const { return System().m_wTurtleEffect; }
  void SetTurtleEffect(bool value);
  void SaveTurtleEffect();
  bool LoadTurtleEffect() const;
  std::uint16_t GetTurtleEffectTime() const { return System().m_wTurtleEffectTime; }
  void SetTurtleEffectTime(std::uint16_t turtleEffectTime) { System().m_wTurtleEffectTime = turtleEffectTime; }
  void SetTurtleEffectTimeStamp(const DateTime& value) { EndTimes().m_wTurtleEffectEndTimestamp = value; }
  void SaveTurtleEffectTimeStamp();
  std::uint16_t LoadTurtleEffectTime();

  bool GetFlagAdBoat() const { return System().m_wflagAdBoat; }
  void SetFlagAdBoat(bool value);
  void SaveFlagAdBoat();
  bool LoadFlagAdBoat() const;
  std::uint16_t GetAdBoatTime() const { return System().m_wAdBoatTime; }
  void SetAdBoatTime(std::uint16_t value) { System().m_wAdBoatTime = value; }
  void SaveAdBoatTime();
  std::uint16_t LoadAdBoatTime();

  // The ad turtle has just saves and loads here, with no getter or setter.
  void SaveFlagAdTurtle();
  bool LoadFlagAdTurtle() const;
  void SaveAdTurtleTime();
  std::uint16_t LoadAdTurtleTime();

  bool IsSecretMode() const { return System().m_secretMode; }
  // Overload of the getter above: with an argument it sets the mode, in memory.
  void IsSecretMode(bool value) { System().m_secretMode = value; }
  bool IsCheetMode() const { return System().m_flagOnePunch; }
  bool GetFlagOpenSecret() const { return System().m_flagOpenSecret; }
  void SetFlagOpenSecret(bool value);
  void SaveFlagOpenSecret();
  bool LoadFlagOpenSecret() const;
  // Returns the end timestamp by reference, so copy it if the old value must survive a later set.
  const DateTime& GetSecretOpenTime() const { return EndTimes().m_wSecretOpenEndTimestamp; }
  // Stores the new end time at once, unlike the lure and turtle timestamp setters.
  void SetSecretOpenEndTimestamp(const DateTime& dateTime);
  void SaveSecretOpenEndTimestamp();
  void SaveSecretOpenTime();
  std::uint16_t LoadSecretOpenTime();
  // The sum is made in int and cut back to 16 bits, so it is exact within 0 to 65535.
  // SaveSecretOpenCount stores the result.
  void AddSecretOpenCount(int add) { GameInfo().SecretOpenCount = static_cast<std::uint16_t>(GameInfo().SecretOpenCount + add); }
  void SubSecretOpenCount(int sub) { GameInfo().SecretOpenCount = static_cast<std::uint16_t>(GameInfo().SecretOpenCount - sub); }
  int GetSecretopenCount() const { return GameInfo().SecretOpenCount; }
  void SaveSecretOpenCount();
  std::uint16_t LoadSecretOpenCount() const;

  void SaveMultiBuff();
  void LoadMultiBuff();
  void SaveAquaWave();
  bool LoadAquaWave();

  void AddFishFood(int gain);
  // Both directions share one path: a loss of 3 reaches the hook as -3.
  void SubFishFood(int loss) { AddFishFood(-loss); }
};
