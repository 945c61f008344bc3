#include <string>

#include "MenuFixture.h"
#include "lobby/AccountSwitchWatch.h"
#include "platform/ZRPlatform.h"

namespace {

using BaseFrame::FlowNavigationHelper;

class AccountSwitchWatchTest : public MenuFixture {
 protected:
  ~AccountSwitchWatchTest() override {
    ZRPlatform& platform = ZRPlatform::Instance();
    platform.mCloudSave = platform.mCloudLoad = platform.mCloudFail = false;
    platform.showMenuBusy = nullptr;
  }
  void Watch() { AccountSwitchWatch::Check(Player()); }
  bool& Asked() { return Player().PlayerBundle->GameSystemGroup.m_isoneCheck; }
};

TEST_F(AccountSwitchWatchTest, TheFirstSignedInAccountTakesTheProgressWithoutAQuestion) {
  games->user = eng::GamesAccount{"G1", "First"};
  Watch();
  EXPECT_EQ(SecurityPlayerPrefs::UserID, "G1");
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 0);
  Watch();
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 0) << "the same account is no switch";
}

TEST_F(AccountSwitchWatchTest, ADifferentAccountIsAskedAboutOnceOverTheMenu) {
  SecurityPlayerPrefs::UserID = "G1";
  games->user = eng::GamesAccount{"G2", "Second"};
  Watch();
  Watch();
  EXPECT_TRUE(Asked());
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 2) << "the menu and one question";
  EXPECT_TRUE(MenuOpen());
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->m_wSelectType, 5);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_35");
}

// The back key used to close the question only: the other account stayed signed in and the
// question never came back, so the menu's next cloud save went into that account's saved game.
TEST_F(AccountSwitchWatchTest, DecliningByTheBackKeyKeepsTheNextCloudSaveOutOfTheOtherAccount) {
  SecurityPlayerPrefs::UserID = "G1";
  games->user = eng::GamesAccount{"G2", "Second"};
  games->signInSucceeds = false;  // a later sign-in is turned down
  Watch();
  FlowNavigationHelper::BackKey();
  EXPECT_FALSE(games->IsSignedIn());
  EXPECT_FALSE(Asked()) << "the question may come back";
  EXPECT_EQ(SecurityPlayerPrefs::UserID, "G1");

  games->calls.clear();
  auto* menu = FlowNavigationHelper::GetPopupViewController<MenuViewController>(BaseFrame::ePopupUi::Menu_Popup);
  ASSERT_NE(menu, nullptr);
  menu->SaveBtnAction();
  harness_.StepUntil([] { return Front() != nullptr; }, 60);
  for (const std::string& call : games->calls) EXPECT_EQ(call.rfind("commit", 0), std::string::npos) << call;
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_33") << "the save fails and says so";

  games->user = eng::GamesAccount{"G2", "Second"};
  FlowNavigationHelper::Navigator().PopAll();
  Watch();
  EXPECT_TRUE(Asked()) << "signed in again, the account is asked about again";
}

}  // namespace
