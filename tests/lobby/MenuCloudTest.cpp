/*
 * Runs the menu's cloud save and load against a games service that keeps its data in memory. A
 * button press raises the busy flag and the backdrop, the service answers during later frames, and
 * the menu then lowers both and opens a notice with the outcome. The tests step until that notice
 * is in front and compare its text key. The silent save after a purchase is the exception, as it
 * ends without a notice.
 */
#include <optional>
#include <string>

#include "MenuFixture.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "engine/core/SceneManager.h"
#include "model/PlayerModelHooks.h"
#include "platform/ZRPlatform.h"

namespace {

using BaseFrame::FlowNavigationHelper;

// The games service keeping one saved game per name, as the phone's does.
class KeepingGamesService : public eng::FakeGamesService {
 public:
  // The data of the last commit made while signed in; empty means that nothing has been saved.
  std::optional<std::string> kept;
  bool readFails = false;

  void CommitSavedGame(const eng::SavedGameMetadata& game, const eng::SavedGameUpdate& update, const std::string& data,
                       SavedGameOpened done) override {
    // Stores a copy before the base class answers, so the data is already there when the callback
    // runs. A commit while signed out keeps nothing.
    if (user) kept = data;
    FakeGamesService::CommitSavedGame(game, update, data, std::move(done));
  }
  void ReadSavedGameData(const eng::SavedGameMetadata& game, SavedGameData done) override {
    calls.push_back("read data " + game.fileName);
    // A failed read and an empty saved game are told apart: the first reports an error, the second
    // succeeds without data, and the menu has a different notice for each.
    if (!user || readFails) return done(eng::SavedGameStatus::InternalError, std::nullopt);
    done(eng::SavedGameStatus::Success, kept);
  }
};

class MenuCloudTest : public MenuFixture {
 protected:
  MenuCloudTest() {
    // The service already exists here, since member initialisers run before the constructor body.
    // The account and the stored owner are both G1, so no account switch is involved.
    eng::GamesService::Set(cloud);
    cloud->user = eng::GamesAccount{"G1", "First"};
    SecurityPlayerPrefs::UserID = "G1";
    ZRPlatform::Instance().mAutoSaveName = ZRPlatform::kAutoSaveName;
  }
  ~MenuCloudTest() override {
    ZRPlatform& platform = ZRPlatform::Instance();
    platform.mCloudSave = platform.mCloudLoad = platform.mCloudFail = false;
    platform.showMenuBusy = nullptr;
  }

  // Steps until the menu has told the outcome (a notice over it).
  std::string OutcomeNotice() {
    // Gives up after the limit, in which case the result is "(none)" and the comparison shows that
    // no notice came.
    harness_.StepUntil([] { return Front() != nullptr; }, 120);
    return Front() ? Front()->_noticeTxt : std::string("(none)");
  }
  // Cloud requests raise the same flag that purchases use, so it stands for both kinds of waiting.
  bool& Busy() { return Player().PlayerBundle->GameSystemGroup.m_flagPurchase; }

  std::shared_ptr<KeepingGamesService> cloud = std::make_shared<KeepingGamesService>();
};

TEST_F(MenuCloudTest, ASaveShowsTheBackdropThenItsNoticeAndTheDate) {
  // Set as if a load had finished, so that the save's clearing of it can be seen.
  Player().PlayerBundle->GameInfo.m_wLoadFinish = true;
  MenuViewController* menu = OpenMenu();
  menu->SaveBtnAction();
  EXPECT_TRUE(Fight().uiBaseSyncSave);
  EXPECT_TRUE(Busy());
  EXPECT_TRUE(menu->m_pPurchaseBack->activeSelf()) << "the backdrop while the service answers";
  EXPECT_EQ(OutcomeNotice(), "Popup_29");
  EXPECT_TRUE(cloud->kept.has_value());
  EXPECT_FALSE(menu->m_pPurchaseBack->activeSelf());
  EXPECT_NE(menu->_synchonizeTimeTxt->text, "--/--/---- --:--:--");
  EXPECT_EQ(menu->_synchonizeTimeTxt->text, Player().LoadCloudeSaveDate());
  EXPECT_FALSE(Player().PlayerBundle->GameInfo.m_wLoadFinish) << "the load button comes back";
  EXPECT_FALSE(ZRPlatform::Instance().mCloudSave);
  EXPECT_FALSE(Busy()) << "the request is over";
}

// The silent save used to leave the backdrop and the busy flag up: the menu stayed covered.
TEST_F(MenuCloudTest, TheSaveAfterAStorePurchaseSaysNothingAndLeavesNothingUp) {
  Player().PlayerBundle->GameInfo.m_check = true;
  MenuViewController* menu = OpenMenu();
  ZRPlatform::Instance().AutoSave();  // as the store's grant starts it
  EXPECT_TRUE(menu->m_pPurchaseBack->activeSelf());
  // A fixed number of frames, because there is no notice to wait for; the kept data below proves
  // that the save did run.
  harness_.StepFrames(10);
  EXPECT_EQ(Front(), nullptr);
  EXPECT_TRUE(cloud->kept.has_value());
  EXPECT_NE(menu->_synchonizeTimeTxt->text, Player().LoadCloudeSaveDate()) << "the label is not refreshed";
  EXPECT_FALSE(Player().PlayerBundle->GameInfo.m_check) << "cleared after that save";
  EXPECT_FALSE(menu->m_pPurchaseBack->activeSelf());
  EXPECT_FALSE(Busy());
}

TEST_F(MenuCloudTest, FailuresTellWhatFailed) {
  struct Case {
    const char* name;
    std::function<void(KeepingGamesService&)> arrange;
    bool save;
    const char* notice;
  };
  const std::vector<Case> cases = {
      {"save signed out", [](KeepingGamesService& g) { g.user.reset(), g.signInSucceeds = false; }, true,
       "Popup_33"},
      {"load of nothing saved", [](KeepingGamesService& g) { g.kept.reset(); }, false, "Popup_30"},
      {"load error", [](KeepingGamesService& g) { g.readFails = true; }, false, "Popup_34"},
  };
  for (const Case& c : cases) {
    // The account and sign-in are restored for each case, but readFails is not. The case that sets
    // it therefore has to stay last.
    cloud->user = eng::GamesAccount{"G1", "First"};
    cloud->signInSucceeds = true;
    c.arrange(*cloud);
    MenuViewController* menu = OpenMenu();
    if (c.save) {
      menu->SaveBtnAction();
    } else {
      menu->LoadBtnAction();
      // A load asks first; OK on that question starts it.
      Front()->OnOkButton();
    }
    EXPECT_EQ(OutcomeNotice(), c.notice) << c.name;
    EXPECT_FALSE(Busy()) << c.name;
    EXPECT_FALSE(menu->m_pPurchaseBack->activeSelf()) << c.name;
    // Removes the notice, or the next case would find it in front at once and take it for its own
    // outcome.
    FlowNavigationHelper::Navigator().PopAll();
    Fight().uiBaseSyncSave = false;
  }
}

TEST_F(MenuCloudTest, WithoutANetworkSaveAndLoadOnlyTellSo) {
  network->reachable = false;
  MenuViewController* menu = OpenMenu();
  for (auto press : {&MenuViewController::SaveBtnAction, &MenuViewController::LoadBtnAction}) {
    // Cleared each round, so that each of the two buttons has to raise it by itself.
    Fight().uiBaseSyncNoti = false;
    (menu->*press)();
    EXPECT_EQ(Front()->_noticeTxt, "Popup_9");
    EXPECT_TRUE(Fight().uiBaseSyncNoti);
    EXPECT_FALSE(Busy());
    Front()->OnBackKey();
  }
  // Neither button got as far as the games service.
  EXPECT_TRUE(cloud->calls.empty());
}

TEST_F(MenuCloudTest, TheOutcomeWaitsWhileAnotherPopupCoversTheMenu) {
  MenuViewController* menu = OpenMenu();
  menu->SaveBtnAction();
  BaseFrame::BF_PopupManager::OpenNoticePopup("Popup_43");
  // Frames enough for the service to answer, yet the request stays open: the menu tells its
  // outcome only once it is in front again.
  harness_.StepFrames(10);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_43");
  EXPECT_TRUE(Busy());
  Front()->OnBackKey();
  EXPECT_EQ(OutcomeNotice(), "Popup_29");
}

TEST_F(MenuCloudTest, ALoadHidesTheLoadButtonAndItsNoticeRestartsAtTheEntryScene) {
  // The game's aquarium is saved with every cloud save.
  AquaSlotManager::Instance().Init();
  // The hook is global and is set back to null at the end of this test.
  PlayerModelHooks::Installed().saveAquarium = [] { AquaSlotManager::Instance().OnDataSave(); };
  MenuViewController* menu = OpenMenu();
  menu->SaveBtnAction();
  ASSERT_EQ(OutcomeNotice(), "Popup_29");
  // The save's notice must go first, or the load's question would not be the popup in front.
  Front()->OnBackKey();
  menu->LoadBtnAction();
  ASSERT_EQ(Front()->_noticeTxt, "Popup_31");
  Front()->OnOkButton();
  ASSERT_EQ(OutcomeNotice(), "Popup_32");
  EXPECT_TRUE(Player().PlayerBundle->GameInfo.m_wLoadFinish);
  EXPECT_FALSE(Busy());
  // Registered before the tap, because the tap on the notice is what restarts at this scene.
  eng::SceneManager::RegisterScene("ZR_00_EntryPoint", [] {});
  Front()->OnTouchButton();
  harness_.StepFrames(3);
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "ZR_00_EntryPoint");
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 0);
  EXPECT_TRUE(BaseFrame::BF_App::Instance().isRestartApp);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  const ZRPlatform& platform = ZRPlatform::Instance();
  // The restart must not carry a pending cloud request into the new session.
  EXPECT_FALSE(platform.mCloudLoad || platform.mCloudSave || platform.mCloudFail);
  PlayerModelHooks::Installed().saveAquarium = nullptr;
}

}  // namespace
