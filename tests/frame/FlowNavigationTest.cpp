/*
 * Exercises the screen stack: the helper and the navigator push and pop named screens, and the
 * fixture's log records the callbacks the screens receive while HistoryNames shows what is still
 * on the stack. A push places the screen under its layer's transform and sends the former top to
 * the background; a pop returns the screen to its pool and brings the one below to the foreground.
 * Tests clear the log after their set-up pushes where only later callbacks matter. Failed pushes
 * and pops are expected to leave the history as it was.
 */
#include "frame/navigation/FlowNavigation.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/PlatformEvent.h"
#include "engine/services/Log.h"
#include "fishing/FightingViewModel.h"
#include "NavigationFixture.h"

namespace {

using namespace BaseFrame;
using navtest::TestScreen;
using Lines = std::vector<std::string>;

class FlowNavigationTest : public navtest::NavigationFixture {};

TEST_F(FlowNavigationTest, PushedScreenGoesOnItsLayerAndTheOneBelowHearsAboutIt) {
  auto* shop = FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  auto* menu = FlowNavigationHelper::PushPopup(ePopupUi::Menu_Popup);
  EXPECT_EQ(shop->transform()->parent(), Navigator().GetLayerGroup(UiLayer::Page));
  EXPECT_EQ(menu->transform()->parent(), Navigator().GetLayerGroup(UiLayer::Popup));
  EXPECT_TRUE(shop->IsVisible);
  // The shop's own push logs nothing here; the single line comes from the menu covering it.
  EXPECT_EQ(log.lines, (Lines{"Shop_Ui.OnBackground"}));
  log.Clear();
  Navigator().Pop();
  // The callback names the screen that was just closed, so the uncovered screen can tell what it
  // is returning from.
  EXPECT_EQ(log.lines, (Lines{"Shop_Ui.OnForeground(Menu_Popup)"}));
  EXPECT_EQ(HistoryNames(), (Lines{"Shop_Ui"}));
}

TEST_F(FlowNavigationTest, SinglePushPopsEverythingFirst) {
  FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  FlowNavigationHelper::PushPopup(ePopupUi::Menu_Popup);
  log.Clear();
  FlowNavigationHelper::ChangePage(ePageUi::FishBook_Ui);
  // The menu goes first, and the shop hears about it before it goes itself.
  EXPECT_EQ(log.lines, (Lines{"Shop_Ui.OnForeground(Menu_Popup)"}));
  EXPECT_EQ(HistoryNames(), (Lines{"FishBook_Ui"}));
}

TEST_F(FlowNavigationTest, PoppedPageGoesBackToItsPool) {
  auto* shop = FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  Navigator().Pop();
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_NE(shop->transform()->parent(), Navigator().GetLayerGroup(UiLayer::Page));
  // Comparing the pointers is what proves reuse: a newly built screen would have another address
  // while this one still exists in the pool.
  EXPECT_EQ(FlowNavigationHelper::PushPage(ePageUi::Shop_Ui), shop);  // reused, not rebuilt
}

TEST_F(FlowNavigationTest, PopByEntityClosesThatVeryScreenAmongSameNamedOnes) {
  auto* first = FlowNavigationHelper::PushPopup(ePopupUi::Popup_Ui);
  auto* second = FlowNavigationHelper::PushPopup(ePopupUi::Popup_Ui);
  // The first popup is still in use, so the pool cannot hand it out again and a second instance is
  // needed.
  ASSERT_NE(first, second);
  // Here the entity decides, not the name: both records are called Popup_Ui, and the lower one is
  // removed while the top stays in place.
  FlowNavigationHelper::Pop(first);
  ASSERT_EQ(Navigator().GetHistoryCount(), 1);
  EXPECT_EQ(Navigator().History().back()->uiEntity.get(), second);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_TRUE(second->gameObject()->activeSelf());
  FlowNavigationHelper::Pop(first);  // no longer in the history: nothing happens
  EXPECT_EQ(Navigator().GetHistoryCount(), 1);
}

TEST_F(FlowNavigationTest, PopOfAMissingNameOrAnEmptyHistoryOnlyWarns) {
  eng::Log::ScopedCapture capture;
  Navigator().Pop();
  // The cast picks the overload that takes an entity. A null entity warns instead of being
  // dereferenced, which makes the second of the two warnings counted below.
  FlowNavigationHelper::Pop(static_cast<FlowNavigationUiEntity*>(nullptr));
  EXPECT_EQ(capture.Count(eng::Log::Level::Warning), 2u);
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Warning, {"Pop 할 이전 기록이 없다."}));
  FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  Navigator().Pop("Smelting_Ui");
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Warning, {"Smelting_Ui 기록이 없다"}));
  EXPECT_EQ(HistoryNames(), (Lines{"Shop_Ui"}));
}

TEST_F(FlowNavigationTest, BackKeyGoesToTheTopScreenWhenItAllowsIt) {
  FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  auto* menu = FlowNavigationHelper::PushPopup<TestScreen>(ePopupUi::Menu_Popup);
  menu->closeable = false;
  log.Clear();
  FlowNavigationHelper::BackKey();
  // A refusing screen is asked before anything else happens, so not even OnBackKey reaches it.
  EXPECT_TRUE(log.lines.empty());
  menu->closeable = true;
  // The Escape key is polled by the navigator once per frame.
  eng::Engine::Get().PushEvent({eng::PlatformEvent::Type::KeyDown, {}, eng::Key::Escape});
  // The key event is queued before the step, so the poll in this one frame sees it and takes the
  // same route as a direct BackKey call.
  h.StepFrames(1);
  // The closing screen gets its callback first; only then is it popped and the shop brought
  // forward.
  EXPECT_EQ(log.lines, (Lines{"Menu_Popup.OnBackKey", "Shop_Ui.OnForeground(Menu_Popup)"}));
  EXPECT_FALSE(menu->IsVisible);
  EXPECT_EQ(HistoryNames(), (Lines{"Shop_Ui"}));
}

TEST_F(FlowNavigationTest, UriAndTheInGameFlag) {
  // The model is fetched before the push, so a changed flag shows that the navigation writes to
  // the same shared instance.
  auto fight = BF_App::Ioc().GetInstance<FightingViewModel>();
  Navigator().PushUi(FlowNavigationConfiguration::Builder().SetName("InGame_Ui").SetUri("ready").SetUriParameters({1, 2}).Build());
  EXPECT_EQ(log.lines, (Lines{"InGame_Ui.OpenUri(ready,2)"}));
  EXPECT_TRUE(fight->IsInGameUI);
  FlowNavigationHelper::PushPopup(ePopupUi::Menu_Popup);
  // The flag follows the top of the stack: InGame_Ui is still in the history, but a popup now
  // covers it.
  EXPECT_FALSE(fight->IsInGameUI);
}

TEST_F(FlowNavigationTest, SystemScreensAreNotShownAndCustomOnesGoOnTheNavigator) {
  auto* notice = FlowNavigationHelper::PushSystem("Notice_System");
  // A system screen is pushed and parented without being made visible, so whoever pushes one
  // cannot count on seeing it.
  EXPECT_FALSE(notice->IsVisible);
  EXPECT_EQ(notice->transform()->parent(), Navigator().GetLayerGroup(UiLayer::System));
  auto* banner = FlowNavigationHelper::PushCustom("Banner_Custom");
  EXPECT_TRUE(banner->IsVisible);
  // A custom screen hangs directly on the navigator's transform rather than under one of the layer
  // groups.
  EXPECT_EQ(banner->transform()->parent(), Navigator().transform());
}

TEST_F(FlowNavigationTest, ForegroundAndHistoryQueries) {
  FlowNavigationHelper::PushPopup(ePopupUi::Popup_Ui);
  EXPECT_TRUE(FlowNavigationHelper::IsForegroundPopup(ePopupUi::Popup_Ui));
  auto* shop = FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  // Foreground means the latest history entry, whatever its layer: a page pushed after the popup
  // takes its place, while HasPopup searches the whole history.
  EXPECT_FALSE(FlowNavigationHelper::IsForegroundPopup(ePopupUi::Popup_Ui));
  EXPECT_TRUE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_Ui));
  EXPECT_TRUE(FlowNavigationHelper::IsForegroundPage(ePageUi::Shop_Ui));
  EXPECT_FALSE(FlowNavigationHelper::HasPage(ePageUi::FishBook_Ui));
  EXPECT_EQ(FlowNavigationHelper::GetPageViewController<TestScreen>(ePageUi::Shop_Ui), shop);
  // A page that is not in the history gives null, so callers have to check before using the
  // controller.
  EXPECT_EQ(FlowNavigationHelper::GetPageViewController<TestScreen>(ePageUi::FishBook_Ui), nullptr);
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 2);
  Navigator().Clear();  // forgets without despawning
  EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 0);
  EXPECT_TRUE(shop->gameObject()->activeSelf());
}

// Each push below fails at a different step, and the history must still hold only Shop_Ui
// afterwards. A record added before these checks would leave an entry with no usable screen.
TEST_F(FlowNavigationTest, ProgrammingErrorsThrowBeforeTheHistoryChanges) {
  FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  eng::Log::ScopedCapture quiet;
  EXPECT_THROW(FlowNavigationHelper::PushPage(ePageUi::Smelting_Ui), std::invalid_argument);  // no template
  // The cast builds a layer value for which the navigator has no place, so the failure comes from
  // the layer and not from the name, which was just pushed successfully.
  EXPECT_THROW(Navigator().PushUi(FlowNavigationConfiguration::Builder().SetName("Shop_Ui").SetLayer(static_cast<UiLayer>(4)).Build()),
               std::invalid_argument);
  try {
    FlowNavigationHelper::PushSystem("Bare_Ui");
    FAIL() << "a screen without an entity was pushed";
  } catch (const std::logic_error& e) {
    // std::invalid_argument derives from std::logic_error and would land in this catch too, so
    // finding the screen's name in the message makes the check more specific.
    EXPECT_NE(std::string(e.what()).find("Bare_Ui"), std::string::npos);
  }
  EXPECT_EQ(HistoryNames(), (Lines{"Shop_Ui"}));
  // This has to come last, because the reset drops the bindings that later pushes depend on.
  BF_App::Ioc().Reset();  // before the bindings there is no fight model
  EXPECT_THROW(FlowNavigationHelper::PushPopup(ePopupUi::Menu_Popup), std::logic_error);
  EXPECT_EQ(HistoryNames(), (Lines{"Shop_Ui"}));
}

TEST_F(FlowNavigationTest, ScreensSurviveASceneLoadOnTheirLayers) {
  eng::SceneManager::RegisterScene("Other", [] {});
  auto* shop = FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  eng::SceneManager::LoadScene("Other");
  // Several frames are stepped so that the requested load can run before the screen is examined.
  h.StepFrames(5);
  ASSERT_TRUE(shop->IsAlive());
  EXPECT_EQ(HistoryNames(), (Lines{"Shop_Ui"}));  // the engine's own load leaves the history alone
}

}  // namespace
