/*
 * Puts the process-wide state behind the aquarium (clock, player hooks, user id, tables) in a
 * known condition for each test, and builds save texts to load. The reload helpers stay in one
 * process and drop the model's contents before reading the store.
 */
#include "AquariumFixture.h"

#include "data/prefs/SecurityPlayerPrefs.h"
#include "data/tables/BF_Table.h"
#include "model/PlayerModelHooks.h"
#include "platform/ZRTimeServer.h"

AquariumFixture::AquariumFixture() {
  ZRTimeServer::ResetForTests();
  PlayerModelHooks::Installed() = PlayerModelHooks();
  SecurityPlayerPrefs::UserID.clear();
  BF_Table::Instance().Init();
  aqua = &AquaSlotManager::Instance();
  aqua->openNotice = [this](const std::string& key) { notices.push_back(key); };
}

AquariumFixture::~AquariumFixture() {
  PlayerModelHooks::Installed() = PlayerModelHooks();
  ZRTimeServer::ResetForTests();
}

// The leading semicolon lets records be appended to a save without a separator between them.
std::string AquariumFixture::Fish(int tank, int fishId, const std::string& catchTime, const std::string& length) {
  return ";" + std::to_string(tank) + ";False;True;" + std::to_string(fishId) + ";3;" + length +
         ";2;150;2026/12/30;" + catchTime + ";1800;9000";
}

// Writes 3 + 5 per tank + 12 per fish fields; seven tanks and one fish make 50.
std::string AquariumFixture::Save(int tanks, const std::vector<std::string>& fish, std::optional<int> count) {
  std::string text = std::to_string(count.value_or(static_cast<int>(fish.size()))) + ";5;False";
  for (int tank = 0; tank < tanks; ++tank) {
    text += tank == 0 ? ";True" : ";False";
    text += ";False;10;01/01/0001 00:00:00;0";
  }
  for (const std::string& record : fish) text += record;
  return text;
}

void AquariumFixture::Store(const std::string& text) { SecurityPlayerPrefs::SetString("AquaSlotData", text); }

std::string AquariumFixture::Stored(const std::string& key) const { return SecurityPlayerPrefs::GetString(key, ""); }

// Nothing is saved first, so changes that never reached the store are lost.
void AquariumFixture::Restart() {
  aqua->_slotList.clear();
  aqua->Init();
  aqua->OnDataLoad();
}

void AquariumFixture::Restart(const std::string& text) {
  Store(text);
  Restart();
}
