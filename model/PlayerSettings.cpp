#include "model/PlayerSettings.h"

#include <stdexcept>

#include "data/tables/BF_Table.h"
#include "model/PlayerModelHooks.h"
#include "model/SecureEntry.h"
#include "model/UnbiasedDateTime.h"

void PlayerSettings::SaveLanguage() { SecureEntry::SaveInt(Keys().m_szSaveLanguage, Player().m_wLanguage); }
std::uint16_t PlayerSettings::LoadLanguage() const {
  return SecureEntry::LoadUShort(Keys().m_szSaveLanguage, Player().m_wLanguage);
}
void PlayerSettings::SaveVolume() { SecureEntry::SaveInt(Keys().m_szSaveVolume, Player().m_wVolume); }
std::uint16_t PlayerSettings::LoadVolume() const { return SecureEntry::LoadUShort(Keys().m_szSaveVolume, Player().m_wVolume); }

void PlayerSettings::SetVibration(bool value) {
  if (auto& service = core_.Hooks().setVibrationActive) service(value);
  System().m_flagVibration = value;
}

void PlayerSettings::SaveVibration() { SecureEntry::SaveInt(Keys().m_szSaveVibration, System().m_flagVibration ? 0 : 1); }

bool PlayerSettings::LoadVibration() {
  const bool off = static_cast<std::uint16_t>(SecureEntry::LoadInt(Keys().m_szSaveVibration, 0)) != 0;
  SetVibration(!off);
  return System().m_flagVibration;
}

void PlayerSettings::SaveUnit() { SecureEntry::SaveFlag01(Keys().m_szSaveUnit, System().m_flagUSAUnit); }
bool PlayerSettings::LoadUnit() {
  System().m_flagUSAUnit = SecureEntry::LoadFlag01(Keys().m_szSaveUnit, false);
  return System().m_flagUSAUnit;
}

// The completed-tutorial analytics event has no receiver in this game.
void PlayerSettings::SaveTutorial() { SecureEntry::SaveFlag01(Keys().m_szSaveTutorial, System().m_flagTutorial); }
bool PlayerSettings::LoadTutorial() {
  System().m_flagTutorial = SecureEntry::LoadFlag01(Keys().m_szSaveTutorial, false);
  return System().m_flagTutorial;
}

void PlayerSettings::SavePlatfromLogin() {
  SecureEntry::SaveBool(Keys().m_szSaveGoogleLogin, GameInfo().m_isauthenticated);
}
bool PlayerSettings::LoadPlatfromLogin() const { return SecureEntry::LoadBool(Keys().m_szSaveGoogleLogin, true); }

void PlayerSettings::SaveCloudeSaveDate() {
  Keys().m_szCloudeSaveDate = UnbiasedDateTime::Now().ToText();
  SecureEntry::SaveText(Keys().m_szSaveCloudeSaveDate, Keys().m_szCloudeSaveDate);
}
std::string PlayerSettings::LoadCloudeSaveDate() {
  Keys().m_szCloudeSaveDate = SecureEntry::LoadText(Keys().m_szSaveCloudeSaveDate, Keys().m_szCloudeSaveDate);
  return Keys().m_szCloudeSaveDate;
}

void PlayerSettings::SaveLoadFinish() { SecureEntry::SaveBool(GameInfo().m_szLoadFinish, GameInfo().m_wLoadFinish); }
bool PlayerSettings::LoadLoadFinish() const { return SecureEntry::LoadBool(GameInfo().m_szLoadFinish, GameInfo().m_wLoadFinish); }

void PlayerSettings::SaveCurrentVersion() {
  const GameInfoGroupBundle& info = GameInfo();
  for (std::size_t s = 0; s < info.m_szCurrentVer.size() && s < info.m_NowVer.size(); ++s) {
    SecureEntry::SaveInt(info.m_szCurrentVer[s], info.m_NowVer[s]);
  }
}

int PlayerSettings::LoadCurrentVersion(int num) {
  GameInfoGroupBundle& info = GameInfo();
  const std::size_t s = SecureEntry::Index(info.m_szCurrentVer, num, 0, "version slot");
  if (s >= info.m_NowVer.size()) throw std::out_of_range("version slot " + std::to_string(num) + " has no value");
  info.m_NowVer[s] = SecureEntry::LoadInt(info.m_szCurrentVer[s], info.m_NowVer[s]);
  return info.m_NowVer[s];
}

void PlayerSettings::QuestCurrentCount(int value) {
  const auto count = static_cast<std::uint16_t>(value);
  if (Bundle().QuestGroup.m_QuestCount != count) Bundle().QuestGroup.m_QuestCount = count;
}

int PlayerSettings::QuestMaxCount() const { return core_.Tables().GetTblQuest(QuestID()).nRequired_Counts; }

void PlayerSettings::SaveQuest() { SecureEntry::SaveInt(Keys().m_szQuestID, Bundle().QuestGroup.m_QuestID); }
std::uint16_t PlayerSettings::LoadQuest() const { return SecureEntry::LoadUShort(Keys().m_szQuestID, Bundle().QuestGroup.m_QuestID); }
void PlayerSettings::SaveQuestCount() { SecureEntry::SaveInt(Keys().m_szQuestCount, Bundle().QuestGroup.m_QuestCount); }
std::uint16_t PlayerSettings::LoadQuestCount() const {
  return SecureEntry::LoadUShort(Keys().m_szQuestCount, Bundle().QuestGroup.m_QuestCount);
}
void PlayerSettings::SaveFinishQuest() { SecureEntry::SaveBool(Keys().m_szFinishQuest, Bundle().QuestGroup.m_finishQuest); }
bool PlayerSettings::LoadFinishQuest() const {
  return SecureEntry::LoadBool(Keys().m_szFinishQuest, Bundle().QuestGroup.m_finishQuest);
}
void PlayerSettings::SaveQuestNewCheck() {
  SecureEntry::SaveBool(Keys().m_szQuestNewCheck, Bundle().QuestGroup.m_QuestNewCheck);
}
bool PlayerSettings::LoadQuestNewCheck() const {
  return SecureEntry::LoadBool(Keys().m_szQuestNewCheck, Bundle().QuestGroup.m_QuestNewCheck);
}
