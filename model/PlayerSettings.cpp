/*
 * Moves settings, login marks and quest state between the in-memory groups and the stored entries
 * named by ePlayerEntry. Save takes its value from memory, so a field must be set before its Save
 * method is called. Loading comes in two forms: Read returns the stored value for the caller to
 * assign, while Load fills the memory field, which the method then returns.
 */
#include "model/PlayerSettings.h"

#include "data/tables/BF_Table.h"
#include "frame/sound/BF_Vibration.h"
#include "model/UnbiasedDateTime.h"

void PlayerSettings::SaveLanguage() { Save(ePlayerEntry::Language); }
std::uint16_t PlayerSettings::LoadLanguage() const { return Read<std::uint16_t>(ePlayerEntry::Language); }
void PlayerSettings::SaveVolume() { Save(ePlayerEntry::Volume); }
std::uint16_t PlayerSettings::LoadVolume() const { return Read<std::uint16_t>(ePlayerEntry::Volume); }

void PlayerSettings::SetVibration(bool value) {
  BaseFrame::BF_Vibration::IsActive(value);
  System().m_flagVibration = value;
}

void PlayerSettings::SaveVibration() { Save(ePlayerEntry::Vibration); }

// Goes through SetVibration so that the vibration service learns the stored choice too; filling
// the field alone would leave the service in its earlier state.
bool PlayerSettings::LoadVibration() {
  SetVibration(Read<bool>(ePlayerEntry::Vibration));
  return System().m_flagVibration;
}

void PlayerSettings::SaveUnit() { Save(ePlayerEntry::Unit); }
bool PlayerSettings::LoadUnit() {
  Load(ePlayerEntry::Unit);
  return System().m_flagUSAUnit;
}

// The completed-tutorial analytics event has no receiver in this game.
void PlayerSettings::SaveTutorial() { Save(ePlayerEntry::Tutorial); }
bool PlayerSettings::LoadTutorial() {
  Load(ePlayerEntry::Tutorial);
  return System().m_flagTutorial;
}

void PlayerSettings::SavePlatfromLogin() { Save(ePlayerEntry::PlatfromLogin); }
bool PlayerSettings::LoadPlatfromLogin() const { return Read<bool>(ePlayerEntry::PlatfromLogin); }

void PlayerSettings::SaveCloudeSaveDate() {
  // The stamp must be in memory before Save, which writes what the field holds.
  Keys().m_szCloudeSaveDate = UnbiasedDateTime::Now().ToText();
  Save(ePlayerEntry::CloudeSaveDate);
}
std::string PlayerSettings::LoadCloudeSaveDate() {
  Load(ePlayerEntry::CloudeSaveDate);
  return Keys().m_szCloudeSaveDate;
}

void PlayerSettings::SaveLoadFinish() { Save(ePlayerEntry::LoadFinish); }
bool PlayerSettings::LoadLoadFinish() const { return Read<bool>(ePlayerEntry::LoadFinish); }

void PlayerSettings::SaveCurrentVersion() {
  const std::size_t slots = PersistedEntries::Get(ePlayerEntry::CurrentVersion).Count(Bundle());
  // Both limits apply, so a slot is saved only if the entry and m_NowVer both have it: with 3
  // entry slots and 2 versions, slots 0 and 1 are saved.
  for (std::size_t s = 0; s < slots && s < GameInfo().m_NowVer.size(); ++s) Save(ePlayerEntry::CurrentVersion, s);
}

int PlayerSettings::LoadCurrentVersion(int num) {
  const std::size_t s = Position(ePlayerEntry::CurrentVersion, num, 0, "version slot");
  Load(ePlayerEntry::CurrentVersion, s);
  // Load has just filled this element; at() throws if the slot lies outside m_NowVer.
  return GameInfo().m_NowVer.at(s);
}

void PlayerSettings::QuestCurrentCount(int value) {
  // Narrowed before the comparison so that both sides are 16-bit: 65537 becomes 1 and matches a
  // stored 1, which leaves the field untouched.
  const auto count = static_cast<std::uint16_t>(value);
  if (Bundle().QuestGroup.m_QuestCount != count) Bundle().QuestGroup.m_QuestCount = count;
}

// Looked up by the current quest id on each call, so changing QuestID changes the maximum with no
// further step.
int PlayerSettings::QuestMaxCount() const { return core_.Tables().GetTblQuest(QuestID()).nRequired_Counts; }

void PlayerSettings::SaveQuest() { Save(ePlayerEntry::Quest); }
std::uint16_t PlayerSettings::LoadQuest() const { return Read<std::uint16_t>(ePlayerEntry::Quest); }
void PlayerSettings::SaveQuestCount() { Save(ePlayerEntry::QuestCount); }
std::uint16_t PlayerSettings::LoadQuestCount() const { return Read<std::uint16_t>(ePlayerEntry::QuestCount); }
void PlayerSettings::SaveFinishQuest() { Save(ePlayerEntry::FinishQuest); }
bool PlayerSettings::LoadFinishQuest() const { return Read<bool>(ePlayerEntry::FinishQuest); }
void PlayerSettings::SaveQuestNewCheck() { Save(ePlayerEntry::QuestNewCheck); }
bool PlayerSettings::LoadQuestNewCheck() const { return Read<bool>(ePlayerEntry::QuestNewCheck); }
