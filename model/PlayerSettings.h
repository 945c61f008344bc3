/*
 * Offers plain access to settings, identity, quest and fish state that lives in the bundle groups
 * reached through PlayerModelPart. Setters touch memory only, and a change outlives the session
 * only after the matching Save method. Const Load methods return the stored value and leave the
 * assignment to the caller; the non-const ones fill memory as well. PlayerViewModel relies on this
 * split when it restores the player.
 */
#pragma once
#include <cstdint>
#include <string>

#include "model/PlayerModelPart.h"

// The player's settings (language, volume, vibration, unit), the tutorial flag, identity and
// login state, the cloud-save date, the stored version, the quest state and the current cast.
class PlayerSettings : protected PlayerModelPart {
 public:
  explicit PlayerSettings(PlayerModelCore& core) : PlayerModelPart(core) {}

  std::uint16_t GetLanuage() const { return Player().m_wLanguage; }
  void SetLanuage(std::uint16_t _language) { Player().m_wLanguage = _language; }
  void SaveLanguage();
  // Returns the stored value without changing what GetLanuage reports; call SetLanuage with the
  // result to apply it.
  std::uint16_t LoadLanguage() const;
  std::uint16_t GetVolume() const { return Player().m_wVolume; }
  void SetVolume(std::uint16_t _volume) { Player().m_wVolume = _volume; }
  void SaveVolume();
  std::uint16_t LoadVolume() const;
  bool GetVibration() const { return System().m_flagVibration; }
  // Tells the vibration service first; nothing is saved.
  void SetVibration(bool value);
  // Stored inverted: 1 means vibration off.
  void SaveVibration();
  // Applies the stored choice to memory and to the vibration service, then returns it.
  bool LoadVibration();
  bool GetUSAUnit() const { return System().m_flagUSAUnit; }
  void SetUSAUnit(bool value) { System().m_flagUSAUnit = value; }
  void SaveUnit();
  bool LoadUnit();
  void SaveTutorial();
  bool LoadTutorial();
  bool GetFlagFightingCameraAni() const { return System().m_flagFightingCameraAni; }
  // Has no Save or Load partner in this class, so the flag is kept in memory only here.
  void SetFlagFightingCameraAni(bool value) { System().m_flagFightingCameraAni = value; }

  // The name is optional in the bundle; a name never set comes back as the fallback text, so
  // callers need not test for it.
  std::string GetplatformName() const { return Player().m_platformName.value_or(""); }
  void SetplatformName(const std::string& _x) { Player().m_platformName = _x; }
  std::string GetnickName() const { return Player().m_nickName.value_or(""); }
  void SetnickName(const std::string& _x) { Player().m_nickName = _x; }
  int GetCountry() const { return Player().m_country; }
  void SetCountry(int _country) { Player().m_country = _country; }
  void SavePlatfromLogin();
  bool LoadPlatfromLogin() const;
  // Stamps the cloud-save date with the cheat-resistant now and saves it.
  void SaveCloudeSaveDate();
  std::string LoadCloudeSaveDate();
  void SaveLoadFinish();
  bool LoadLoadFinish() const;
  void SaveCurrentVersion();
  // Reads a single slot, chosen by num, into memory and returns it, while SaveCurrentVersion
  // writes the slots in one pass.
  int LoadCurrentVersion(int num);

  int QuestID() const { return Bundle().QuestGroup.m_QuestID; }
  // The quest accessors are overloads: with an argument they set, without one they read. Ids are
  // kept in 16 unsigned bits, so value must lie in 0 to 65535.
  void QuestID(int value) { Bundle().QuestGroup.m_QuestID = static_cast<std::uint16_t>(value); }
  int QuestCurrentCount() const { return Bundle().QuestGroup.m_QuestCount; }
  // Writes only when the 16-bit count differs from the one held.
  void QuestCurrentCount(int value);
  bool FinishQuest() const { return Bundle().QuestGroup.m_finishQuest; }
  void FinishQuest(bool value) { Bundle().QuestGroup.m_finishQuest = value; }
  bool QuestNewCheck() const { return Bundle().QuestGroup.m_QuestNewCheck; }
  void QuestNewCheck(bool value) { Bundle().QuestGroup.m_QuestNewCheck = value; }
  // Comes from the quest table row of the current QuestID, so that id must be one the table can
  // answer for.
  int QuestMaxCount() const;
  ::QuestGroupBundle& QuestGroupBundle() const { return Bundle().QuestGroup; }
  void SaveQuest();
  std::uint16_t LoadQuest() const;
  void SaveQuestCount();
  std::uint16_t LoadQuestCount() const;
  void SaveFinishQuest();
  bool LoadFinishQuest() const;
  void SaveQuestNewCheck();
  bool LoadQuestNewCheck() const;

  // The retry and fish fields from here on describe the current cast and have no Save or Load in
  // this class. Fish ids are narrowed to 16 unsigned bits when set.
  bool GetFlagRetry() const { return Info().m_flagRetry; }
  void SetFlagRetry(bool _flag) { Info().m_flagRetry = _flag; }
  int GetRetryFishID() const { return Info().m_wRetryFishID; }
  void SetRetryFishID(int _id) { Info().m_wRetryFishID = static_cast<std::uint16_t>(_id); }
  int GetFishID() const { return Info().m_wFishID; }
  void SetFishID(int _id) { Info().m_wFishID = static_cast<std::uint16_t>(_id); }
  int GetTestFishID() const { return Info().m_wFishTestID; }
  void SetTestFishID(int _id) { Info().m_wFishTestID = static_cast<std::uint16_t>(_id); }
  bool GetFlagSpecialFish() const { return Info().m_isSpecialFish; }
  void SetFlagSpecialFish(bool _flag) { Info().m_isSpecialFish = _flag; }
};
