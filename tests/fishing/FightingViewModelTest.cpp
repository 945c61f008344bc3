/*
 * Sets up and clears the process-wide state that fight model tests share: time sources, player
 * model hooks, stored user identity, the device and the static popup models. The constructor
 * resets these before Restart() builds the player model and then the fight model over it, and the
 * destructor puts them back so that the next test starts alike. UsePopups() is an extra step for
 * tests that push the common popup. It hands the current models to static holders, so after a
 * further Restart() it has to be called again.
 */
#include "FightingViewModelTest.h"

#include "data/DataManager.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "data/tables/TableMap.h"
#include "data/tables/tbl_pool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/FakeVibrator.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/pool/BF_PoolManager.h"
#include "lobby/PopupUiViewController.h"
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
  eng::Device::SetVibrator(std::make_shared<eng::FakeVibrator>());
  Restart();
  h.StepFrames(1);  // frame time from here on is the fixed step
}

FightingViewModelTest::~FightingViewModelTest() {
  // The popup manager's models are static, so they are cleared here or the next test would find
  // this test's models there.
  BaseFrame::BF_PopupManager::playerVm(nullptr);
  BaseFrame::BF_PopupManager::fightVm(nullptr);
  eng::Device::Reset();
  eng::Time::SetTimeScale(1);
  DataManager::ADRetry = false;
  DataManager::ADRetry_complete = false;
  fight.reset();
  player.reset();
  PlayerModelHooks::Installed() = PlayerModelHooks();
  SecurityPlayerPrefs::UserID.clear();
  SecurityPlayerPrefs::UserName.clear();
  ZRTimeServer::ResetForTests();
  UnbiasedTime::SetNtpServer("pool.ntp.org", 123);
}

const BF_Table& FightingViewModelTest::Tables() {
  BF_Table& tables = BF_Table::Instance();
  // The table singleton outlives the single test; a count of -1 marks it as loaded and skips
  // Init().
  if (tables.tableCount != -1) tables.Init();  // the shipped tables, once
  return tables;
}

void FightingViewModelTest::UsePopups() {
  eng::Templates::Register("Popup_Ui", [](eng::Transform* parent) {
    eng::GameObject* screen = eng::GameObject::CreateUI("Popup_Ui", parent);
    screen->AddComponent<PopupUiViewController>();
    return screen;
  });
  tbl_pool row;
  row.hasValue = true;
  row.index = 1;
  row.category = "Ui";
  row.path = "Prefabs/UI/";
  row.template_Name = "Popup_Ui";
  row.parentName = "PoolRoot";
  TableMap<tbl_pool> rows;
  rows.Add(1, row);
  // The pool is a singleton too: rows left by an earlier test go before the one-row table is
  // loaded.
  BaseFrame::BF_PoolManager::Instance().UnloadPool();
  BaseFrame::BF_PoolManager::Instance().Init(rows);
  DataManager::Instance()._playerBundle = player->PlayerBundle;
  BaseFrame::BF_App::Instance().InstallBindings();
  // The container's models are made now: made later, their player model would load the store's
  // values into this test's bundle in the middle of the test.
  BaseFrame::BF_App::Ioc().GetInstance<FightingViewModel>();
  BaseFrame::BF_PopupManager::playerVm(player);
  BaseFrame::BF_PopupManager::fightVm(fight);
  eng::Device::SetReachability(reachability);
}

void FightingViewModelTest::Restart() {
  // The fight model is dropped before the player model it was built over.
  fight.reset();
  player = std::make_shared<PlayerViewModel>(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(Tables())),
                                             Tables());
  fight = std::make_shared<FightingViewModel>(player);
}
