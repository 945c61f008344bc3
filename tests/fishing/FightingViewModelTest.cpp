#include "FightingViewModelTest.h"

#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/services/Resources.h"
#include "model/PlayerModelHooks.h"
#include "platform/UnbiasedTime.h"
#include "platform/ZRTimeServer.h"

FightingViewModelTest::FightingViewModelTest() {
  UnbiasedTime::SetNtpServer("", 0);
  ZRTimeServer::ResetForTests();
  PlayerModelHooks::Installed() = PlayerModelHooks();
  PlayerModelHooks::Installed().openLevelUpPopup = nullptr;  // no popup pool here
  SecurityPlayerPrefs::UserID.clear();
  SecurityPlayerPrefs::UserName.clear();
  Restart();
}

FightingViewModelTest::~FightingViewModelTest() {
  fight.reset();
  player.reset();
  PlayerModelHooks::Installed() = PlayerModelHooks();
  SecurityPlayerPrefs::UserID.clear();
  SecurityPlayerPrefs::UserName.clear();
  ZRTimeServer::ResetForTests();
  UnbiasedTime::SetNtpServer("pool.ntp.org", 123);
}

const BF_Table& FightingViewModelTest::Tables() {
  static BF_Table* tables = [] {
    auto* loaded = new BF_Table([](const std::string& name) { return eng::Resources::LoadText(name); });
    loaded->Init();
    return loaded;
  }();
  return *tables;
}

void FightingViewModelTest::Restart() {
  fight.reset();
  player = std::make_shared<PlayerViewModel>(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(Tables())),
                                             Tables());
  fight = std::make_shared<FightingViewModel>(player);
}
