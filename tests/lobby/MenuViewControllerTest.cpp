/*
 * Drives the menu popup through its button handlers and checks what it changes elsewhere: the time
 * scale, the banner flag, the fight view model, the navigator's history and the games service.
 * Handlers are mostly called directly on the pointer from OpenMenu, with no simulated touches.
 * Showing the menu stops time and hiding or closing it starts time again, so several tests read
 * the time scale as evidence of the menu's state.
 */
#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "data/DataManager.h"

namespace {

using BaseFrame::BF_PopupManager;
using BaseFrame::FlowNavigationHelper;
using BaseFrame::ePageUi;

class MenuViewControllerTest : public MenuFixture {};

// An unset reference counts as not shown, so a widget the layout leaves out reads as false instead
// of being dereferenced.
bool Shown(const eng::Ref<eng::GameObject>& part) { return part && part->activeSelf(); }

// The same question for a component, answered by the object it sits on.
template <class C>
bool Shown(const eng::Ref<C>& part) {
  return part && part->gameObject()->activeSelf();
}

TEST_F(MenuViewControllerTest, ShownTheGameStandsStillAndTheBackKeyLetsItGoOn) {
  MenuViewController* menu = OpenMenu();
  harness_.StepFrames(1);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(ZRADs::Instance().m_AdCombine->m_isShowBandBanner);
  EXPECT_TRUE(Fight().IsOpenMenuBefore);
  EXPECT_EQ(DataManager::USER_UUID, "456789ABCDEF") << "the last 12 characters of the upper-cased device id";
  EXPECT_EQ(menu->_userIDNumTxt->text, DataManager::USER_UUID);
  // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
  // text starts with "V.".
  EXPECT_EQ(menu->_versionText->text.rfind("V.", 0), 0u);
  EXPECT_EQ(menu->_loginBtnTxt->text, "Common_Title_Google_Login_M");
  EXPECT_FALSE(Shown(menu->m_pPurchaseBack));

  FlowNavigationHelper::BackKey();
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(ZRADs::Instance().m_AdCombine->m_isShowBandBanner);
  EXPECT_FALSE(Fight().IsOpenMenuBefore);
}

TEST_F(MenuViewControllerTest, ShowReflectsTheLoadFlagTheRedDotTheLevelLockAndTheNewMarks) {
  struct Case {
    bool loadFinished, redBean, bookNew;
    int level;
  };
  // The second row flips every input of the first. Level 1 is below the treasure book's level and
  // shows the lock icon, while level 10 is expected to have reached it.
  for (const Case c : {Case{false, false, false, 1}, Case{true, true, true, 10}}) {
    Player().PlayerBundle->GameInfo.m_wLoadFinish = c.loadFinished;
    Player().PlayerBundle->PlayerInfoGroup.m_flagShopRedBean = c.redBean;
    Player().SetFlagBookNew(c.bookNew);
    Player().SetLevel(c.level);
    MenuViewController* menu = OpenMenu();
    EXPECT_EQ(Shown(menu->_loadBtn), !c.loadFinished) << "a load hides the load button until the next save";
    EXPECT_EQ(Shown(menu->_menuRedBean), c.redBean);
    EXPECT_EQ(Shown(menu->_fishBookNewObject), c.bookNew);
    EXPECT_EQ(Shown(menu->MenuTreasureBookBtn_LimiteIcon), c.level < MenuViewController::kTreasureBookLevel);
    // Closing the menu makes the next OpenMenu a fresh show, which is when the widgets pick up the
    // new player values.
    menu->OnBackKey();
  }
}

TEST_F(MenuViewControllerTest, APageButtonOpensThePageOrAsksFirstDuringACast) {
  struct Case {
    const char* name;
    // Holds a pointer to a member function; the menu passed in the call becomes its object.
    std::function<void(MenuViewController&)> press;
    std::uint16_t number;
  };
  const std::vector<Case> cases = {
      {"shop", &MenuViewController::ShopBtnAction, MenuViewController::kShopPage},
      {"map", &MenuViewController::MapSelectBtnAction, MenuViewController::kMapSelectPage},
      {"fish book", &MenuViewController::FishBookBtnAction, MenuViewController::kFishBookPage},
      {"language", &MenuViewController::LanguageBtnAction, MenuViewController::kLanguagePage},
  };
  for (const Case& c : cases) {
    Fight().m_nPhase = 3;
    MenuViewController* menu = OpenMenu();
    c.press(*menu);
    // The wanted page number is kept in the fight view model while the question is open, so each
    // button must leave its own number there.
    EXPECT_EQ(Fight().uiBaseChangeSceneNumber, c.number) << c.name;
    ASSERT_NE(Front(), nullptr) << c.name;
    EXPECT_EQ(Front()->m_wSelectType, 1) << c.name;
    EXPECT_EQ(Front()->_noticeTxt, "Popup_8") << c.name;
    // Clears the question and the menu under it, so the next row starts from an empty history.
    FlowNavigationHelper::Navigator().PopAll();
  }
  // No cast under way: the page opens over the hidden menu, which stays in the history.
  Fight().m_nPhase = 0;
  MenuViewController* menu = OpenMenu();
  menu->MapSelectBtnAction();
  EXPECT_EQ(FrontName(), "MapSelect_Ui");
  EXPECT_TRUE(MenuOpen());
  EXPECT_FALSE(menu->IsVisible);
  // A hidden menu must not keep the game stopped, even though it is still in the history.
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(MenuViewControllerTest, ClosingAPageOpenedFromTheMenuBringsThatSameMenuBack) {
  MenuViewController* menu = OpenMenu();
  menu->MapSelectBtnAction();
  FlowNavigationHelper::GetPageViewController<MapSelectViewController>(ePageUi::MapSelect_Ui)->OnBackKey();
  MenuViewController::Push();  // what the page's back key asks of the top bar
  // Push finds the menu already in the history and shows it again; a second entry would make this
  // count 2.
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 1) << "no second menu";
  EXPECT_TRUE(menu->IsVisible);
  EXPECT_EQ(eng::Time::timeScale(), 0);
}

// The fixture's pool has no row for the language page, so the push fails. The menu must then stay
// visible, or the player would be left with no screen.
TEST_F(MenuViewControllerTest, APageThisBuildLacksKeepsTheMenuOpen) {
  MenuViewController* menu = OpenMenu();
  menu->LanguageBtnAction();
  EXPECT_EQ(FrontName(), "Menu_Popup");
  EXPECT_TRUE(menu->IsVisible);
}

TEST_F(MenuViewControllerTest, TheTreasureBookWaitsForLevelTen) {
  // One level below the limit, the highest level that is still refused.
  Player().SetLevel(9);
  MenuViewController* menu = OpenMenu();
  menu->TreasureBtnAction();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_77");
  EXPECT_FALSE(Front()->_btnGroupShown) << "a notice, not a question";
}

TEST_F(MenuViewControllerTest, SignInNeedsANetworkAndGreysTheButtonOnceSignedIn) {
  network->reachable = false;
  MenuViewController* menu = OpenMenu();
  menu->GoogleLoginBtnAction();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_9");
  // The network check comes before the service call, so a refused press leaves no trace in the
  // games service.
  EXPECT_TRUE(games->calls.empty());
  Front()->OnBackKey();

  network->reachable = true;
  menu->GoogleLoginBtnAction();
  EXPECT_TRUE(menu->_loginBtn->interactable()) << "greyed only after the frame the service answers in";
  // The answer arrives on a later frame, so the button is still active right after the press and
  // grey after these steps.
  harness_.StepFrames(2);
  EXPECT_EQ(games->calls, std::vector<std::string>{"authenticate"});
  EXPECT_FALSE(menu->_loginBtn->interactable());
  // Reopening shows that the grey state comes from being signed in and not just from the earlier
  // press.
  menu->OnBackKey();
  menu = OpenMenu();
  EXPECT_FALSE(menu->_loginBtn->interactable()) << "a signed-in player sees it grey on every show";
}

}  // namespace
