/*
 * Puts process-wide state into a known condition around a test and builds the models that tests
 * work on. The constructor and destructor both replace the hooks and clear the user strings, so a
 * hook installed by one test is gone before the next. The tables are shared between tests, while
 * bundles and models are new per call.
 */
#include "ModelTest.h"

#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/services/Resources.h"
#include "frame/sound/BF_Vibration.h"
#include "model/PlayerModelHooks.h"
#include "platform/UnbiasedTime.h"
#include "platform/ZRTimeServer.h"

ModelTest::ModelTest() {
  UnbiasedTime::SetNtpServer("", 0);
  ZRTimeServer::ResetForTests();
  // This assignment replaces the whole set, so it must come before the popup hook is set to null.
  PlayerModelHooks::Installed() = PlayerModelHooks();
  PlayerModelHooks::Installed().openLevelUpPopup = nullptr;  // no popup pool here
  SecurityPlayerPrefs::UserID.clear();
  SecurityPlayerPrefs::UserName.clear();
  BaseFrame::BF_Vibration::IsActive(true);
}

ModelTest::~ModelTest() {
  PlayerModelHooks::Installed() = PlayerModelHooks();
  SecurityPlayerPrefs::UserID.clear();
  SecurityPlayerPrefs::UserName.clear();
  ZRTimeServer::ResetForTests();
  UnbiasedTime::SetNtpServer("pool.ntp.org", 123);
  BaseFrame::BF_Vibration::IsActive(true);
}

const BF_Table& ModelTest::Tables() {
  static BF_Table* tables = [] {
    // Built on the first call and not deleted, so references to the tables stay valid until the
    // process ends.
    auto* loaded = new BF_Table([](const std::string& name) { return eng::Resources::LoadText(name); });
    loaded->Init();
    return loaded;
  }();
  return *tables;
}

std::shared_ptr<PlayerBundleV1> ModelTest::NewBundle() const {
  return std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(Tables()));
}

std::shared_ptr<PlayerViewModel> ModelTest::Start() const {
  return std::make_shared<PlayerViewModel>(NewBundle(), Tables());
}
