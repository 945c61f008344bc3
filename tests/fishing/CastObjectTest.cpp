#include "CastObjectTest.h"

#include "data/DataManager.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/core/Templates.h"
#include "engine/services/Resources.h"
#include "fishing/FishingSpotTemplates.h"
#include "model/PlayerModelHooks.h"
#include "platform/UnbiasedTime.h"
#include "platform/ZRTimeServer.h"

CastObjectTest::CastObjectTest() {
  UnbiasedTime::SetNtpServer("", 0);
  ZRTimeServer::ResetForTests();
  PlayerModelHooks::Installed() = PlayerModelHooks();
  PlayerModelHooks::Installed().openLevelUpPopup = nullptr;
  SecurityPlayerPrefs::UserID.clear();
  auto bundle = std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(Tables()));
  DataManager::Instance()._playerBundle = bundle;
  player = std::make_shared<PlayerViewModel>(bundle, Tables());
  FishingSpotTemplates::Register(Tables());
}

CastObjectTest::~CastObjectTest() {
  eng::Templates::Clear();
  DataManager::Instance()._playerBundle.reset();
  PlayerModelHooks::Installed() = PlayerModelHooks();
  SecurityPlayerPrefs::UserID.clear();
  ZRTimeServer::ResetForTests();
  UnbiasedTime::SetNtpServer("pool.ntp.org", 123);
}

const BF_Table& CastObjectTest::Tables() {
  static BF_Table* tables = [] {
    auto* loaded = new BF_Table([](const std::string& name) { return eng::Resources::LoadText(name); });
    loaded->Init();
    return loaded;
  }();
  return *tables;
}
