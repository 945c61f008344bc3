/*
 * Plays out what happens when the signed-in games account is not the one the stored progress
 * belongs to. The check compares the account with SecurityPlayerPrefs::UserID: an empty owner is
 * filled in silently, a different one opens a question over the menu. A flag in the player bundle
 * keeps that question from opening twice, and declining signs the account out and clears the flag.
 * The last two tests follow a decline into a cloud save, once with the fake service and once with
 * the local one.
 */
#include <optional>
#include <string>

#include "MenuFixture.h"
#include "engine/games/GamesDatabase.h"
#include "engine/games/LocalGamesService.h"
#include "lobby/AccountSwitchWatch.h"
#include "support/TempDir.h"
#include "platform/ZRPlatform.h"

namespace {

using BaseFrame::FlowNavigationHelper;

class AccountSwitchWatchTest : public MenuFixture {
 protected:
  // The platform is a singleton, so its cloud flags and busy callback would otherwise carry over
  // into the next test.
  ~AccountSwitchWatchTest() override {
    ZRPlatform& platform = ZRPlatform::Instance();
    platform.mCloudSave = platform.mCloudLoad = platform.mCloudFail = false;
    platform.showMenuBusy = nullptr;
  }
  void Watch() { AccountSwitchWatch::Check(Player()); }
  // Returns a reference into the player bundle, so it reads the live flag on every call.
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
  // The second check finds the flag already set and adds nothing, which is why the history holds
  // two entries and not three.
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
  // Backing out must do three things at once: sign the account out, clear the asked flag and leave
  // G1 as the owner of the progress.
  FlowNavigationHelper::BackKey();
  EXPECT_FALSE(games->IsSignedIn());
  EXPECT_FALSE(Asked()) << "the question may come back";
  EXPECT_EQ(SecurityPlayerPrefs::UserID, "G1");

  // Drops the calls made so far, so the loop below judges only what the save itself asked of the
  // service.
  games->calls.clear();
  auto* menu = FlowNavigationHelper::GetPopupViewController<MenuViewController>(BaseFrame::ePopupUi::Menu_Popup);
  ASSERT_NE(menu, nullptr);
  menu->SaveBtnAction();
  harness_.StepUntil([] { return Front() != nullptr; }, 60);
  // Searching backwards from position 0 matches only at the very start, so this is a prefix test:
  // a call that begins with "commit" gives 0 and fails.
  for (const std::string& call : games->calls) EXPECT_EQ(call.rfind("commit", 0), std::string::npos) << call;
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_33") << "the save fails and says so";

  games->user = eng::GamesAccount{"G2", "Second"};
  // Closes the menu and the failure notice, so the next check starts without any screen open.
  FlowNavigationHelper::Navigator().PopAll();
  Watch();
  EXPECT_TRUE(Asked()) << "signed in again, the account is asked about again";
}

// The same on the desktop stand-in's two local accounts, with its own saved games.
TEST_F(AccountSwitchWatchTest, OnTheStandInADeclinedSecondAccountGetsNoSavedGame) {
  test::TempDir dir;
  auto local = std::make_shared<eng::LocalGamesService>(dir / eng::LocalGamesService::kFileName, 0);
  eng::GamesService::Set(local);
  ZRPlatform& platform = ZRPlatform::Instance();
  platform.Init();
  // The choice has to be set before Login, since no one is there to pick an account. The two
  // frames give the service time to answer.
  const auto signInAs = [&](const char* account) {
    local->SetHeadlessChoice(std::string(account));
    platform.Login();
    harness_.StepFrames(2);
  };
  signInAs(eng::GamesDatabase::kDefaultAccountId);
  Watch();
  EXPECT_EQ(SecurityPlayerPrefs::UserID, eng::GamesDatabase::kDefaultAccountId) << "the first account adopts the progress";

  platform.SignOut();
  signInAs(eng::GamesDatabase::kSecondAccountId);
  Watch();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->m_wSelectType, 5);
  FlowNavigationHelper::BackKey();
  EXPECT_FALSE(local->IsSignedIn());

  auto* menu = FlowNavigationHelper::GetPopupViewController<MenuViewController>(BaseFrame::ePopupUi::Menu_Popup);
  ASSERT_NE(menu, nullptr);
  menu->SaveBtnAction();  // not signed in: it fails and starts a sign-in
  harness_.StepUntil([] { return Front() != nullptr; }, 60);
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_33");
  // The save failed, yet the sign-in it started went through, so the read below looks into the
  // second account's saved game.
  ASSERT_TRUE(local->IsSignedIn());
  std::optional<std::string> second;
  // Kept apart from the data, because an empty result could also mean that the callback never ran.
  bool answered = false;
  local->ReadSavedGame(ZRPlatform::kAutoSaveName, [&](bool, std::optional<std::string> data) {
    answered = true;
    second = std::move(data);
  });
  harness_.StepFrames(2);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(second.has_value()) << "nothing of this device went into the second account's saved game";
  Watch();
  EXPECT_TRUE(Asked()) << "signed in again by the save, the second account is asked about again";
}

}  // namespace
