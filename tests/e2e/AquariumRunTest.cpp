// The aquarium played through the real scenes: a catch kept from the result card, the tank
// selection reached from the lobby, the aquarium scene with the fish swimming, and each action
// on the page stored as it is made, also when the process is killed right after it.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "data/DataManager.h"
#include "collection/tank/AquaCell.h"
#include "collection/tank/AquaFishSchool.h"
#include "collection/tank/AquaSchoolFish.h"
#include "collection/tank/AquaSelectViewController.h"
#include "collection/tank/AquaViewController.h"
#include "e2e/CastFixture.h"
#include "engine/core/SceneManager.h"
#include "fishing/ResultViewController.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/ReadyViewController.h"
#include "support/KilledChild.h"
#include "support/OffscreenShot.h"
#include "support/TempDir.h"

namespace {

using BaseFrame::ePageUi;
using BaseFrame::FlowNavigationHelper;

using test::OffscreenGraphics;
using test::Shoot;

AquaSlotManager& Aquarium() { return AquaSlotManager::Instance(); }

// A kept fish as the result card keeps one, landed `hoursAgo` hours before the clock's now.
AquaSlot Kept(int tank, std::uint16_t fishId, float length, double hoursAgo) {
  AquaSlot fish;
  const DateTime caught = DateTime::UnbiasedNow().AddSeconds(-hoursAgo * 3600);
  fish.SetUp(tank, false, fishId, 2, 1, "2026/12/31", AquaDateText::Write(caught), length, 120);
  fish.m_AquaID = tank;
  return fish;
}

AquaSelectViewController* OpenTankSelection(test::CastFixture& game) {
  auto* page = FlowNavigationHelper::PushPage<AquaSelectViewController>(ePageUi::AquaSelect_Ui);
  game.harness.StepSeconds(0.5f);
  return page;
}

// Into the aquarium scene on tank `tank`, as the tank button does.
AquaViewController* EnterTank(test::CastFixture& game, int tank) {
  AquaSelectViewController* select = OpenTankSelection(game);
  if (!select) return nullptr;
  select->FishTankSlotBtnAction(tank);
  AquaViewController* page = nullptr;
  game.StepUntil(
      [&] { return (page = FlowNavigationHelper::GetPageViewController<AquaViewController>(ePageUi::Aqua_Ui)) != nullptr; },
      600);
  game.harness.StepSeconds(0.5f);
  return page;
}

class AquariumRunTest : public ::testing::Test {
 protected:
  OffscreenGraphics graphics;
  test::CastFixture game{7};
};

TEST_F(AquariumRunTest, AKeptCatchSwimsInItsTankAndGrowsWithTheClock) {
  ASSERT_TRUE(game.ready);
  ASSERT_TRUE(game.LandAFish());
  ResultViewController* result = game.Page()->_resultVc.get();
  ASSERT_TRUE(game.StepUntil(
      [&] {
        return game.Fight().m_flagRevealButtonsShown && result->_addBtn->gameObject()->activeInHierarchy() &&
               result->_addBtn->interactable();
      },
      60 * 20));
  game.harness.StepFrames(60);
  game.TapObject(game.Page()->_resultVc->_addBtn->gameObject());
  ASSERT_EQ(Aquarium().SlotUsed(0), 1);
  game.BackKey();
  ASSERT_TRUE(game.StepUntil([&] { return game.InState(InGameState::Ready); }, 240));
  auto* lobby = dynamic_cast<ReadyViewController*>(game.Page()->_readyVc.get());
  ASSERT_NE(lobby, nullptr);
  game.harness.StepSeconds(0.5f);
  game.TapObject(lobby->_aquaSelectBtn->gameObject());
  auto* select = FlowNavigationHelper::GetPageViewController<AquaSelectViewController>(ePageUi::AquaSelect_Ui);
  ASSERT_NE(select, nullptr) << "the lobby's aquarium button opens the tank selection";
  game.harness.StepSeconds(0.5f);
  game.TapObject(select->m_pUIButtonAqua[0]->gameObject());
  AquaViewController* page = nullptr;
  ASSERT_TRUE(game.StepUntil(
      [&] { return (page = FlowNavigationHelper::GetPageViewController<AquaViewController>(ePageUi::Aqua_Ui)) != nullptr; },
      600));
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "ZR_03_Aqua");
  ASSERT_TRUE(page->m_pFishControll);
  ASSERT_EQ(page->m_pFishControll->Fish().size(), 1u);
  AquaSchoolFish* fish = page->m_pFishControll->Fish()[0].get();
  EXPECT_EQ(fish->gameObject()->name(), "0");
  ASSERT_NE(fish->transform()->Find("Model"), nullptr);
  // It swims.
  const eng::Vector3 was = fish->position;
  game.harness.StepSeconds(2);
  EXPECT_GT(eng::Vector3::Distance(was, fish->position), 0.1f);
  // An hour later it has an hour less to grow.
  const std::uint32_t before = Aquarium().GetTemplate(0, 0)->GrowTime();
  game.harness.clock().Advance(std::chrono::hours(1));
  game.harness.StepFrames(2);
  EXPECT_EQ(Aquarium().GetTemplate(0, 0)->GrowTime(), before - 3600);
}

// Several fish in a tank, the slot list open with one picked, and the tank selection: as the
// player sees them (kept as PNGs when TARNWICK_KEEP_SCREENSHOTS names a folder).
TEST_F(AquariumRunTest, TheTankAndItsListShowSeveralFish) {
  ASSERT_TRUE(game.ready);
  const char* language = std::getenv("TARNWICK_SHOT_LANGUAGE");
  if (language) BaseFrame::BF_Localization::Instance().SetCurrentLanguage(language);
  const std::string tag = language ? language : "English";
  for (int i = 0; i < 6; ++i)
    Aquarium().AddTemplate(Kept(0, static_cast<std::uint16_t>(10 + i * 7), 30.0f + 8 * i, i * 1.2));
  AquaSelectViewController* select = OpenTankSelection(game);
  ASSERT_NE(select, nullptr);
  Shoot("tank-selection-" + tag + ".png");
  select->FishTankSlotBtnAction(0);
  AquaViewController* page = nullptr;
  ASSERT_TRUE(game.StepUntil(
      [&] { return (page = FlowNavigationHelper::GetPageViewController<AquaViewController>(ePageUi::Aqua_Ui)) != nullptr; },
      600));
  game.harness.StepSeconds(3);
  EXPECT_EQ(page->m_pFishControll->Fish().size(), 6u);
  Shoot("aquarium-" + tag + ".png");
  page->FeedStockBtnAction();
  game.harness.StepSeconds(0.5f);
  Shoot("aquarium-feed-" + tag + ".png");
  page->FeedPopupBackGroundBtnAction();
  page->AquaSlotBtnAction();
  game.harness.StepFrames(2);
  EXPECT_EQ(page->m_listData.size(), 11u) << "6 fish, 4 empty slots, the add-slot cell";
  page->OnUIAquaEventResult(page->m_cellList[2]->gameObject(), eAquaSlotType::FishSlot);
  game.harness.StepSeconds(0.5f);
  EXPECT_TRUE(page->GrowPanelOpen());
  Shoot("aquarium-list-" + tag + ".png");
  page->FishMoveBtnAction();
  game.harness.StepSeconds(0.5f);
  Shoot("aquarium-move-" + tag + ".png");
  page->FishTankSlotBtnCancelAction();
  page->FishSellPriceBtnAction();
  game.harness.StepSeconds(0.5f);
  Shoot("aquarium-sell-" + tag + ".png");
  game.BackKey();
  page->AquaSlotBtnAction();
  game.harness.StepSeconds(6);
  EXPECT_TRUE(page->m_isWatchMode);
  Shoot("aquarium-watch-" + tag + ".png");
}

TEST_F(AquariumRunTest, LeftAloneThePageGoesIntoWatchModeAndAnEmptyTankGetsOneDemonstration) {
  ASSERT_TRUE(game.ready);
  AquaViewController* page = EnterTank(game, 0);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->m_isWatchMode);
  game.harness.StepSeconds(5);
  ASSERT_TRUE(page->m_isWatchMode);
  const std::size_t demo = page->m_pFishControll->Fish().size();
  EXPECT_GE(demo, 30u);
  EXPECT_LT(demo, 60u);
  game.harness.StepSeconds(8);  // swum in from the side
  Shoot("aquarium-demonstration.png");
  game.BackKey();  // leaves watch mode
  EXPECT_FALSE(page->m_isWatchMode);
  game.harness.StepSeconds(16);
  EXPECT_TRUE(page->m_isWatchMode);
  EXPECT_EQ(page->m_pFishControll->Fish().size(), demo) << "no second demonstration";
}

// A touch on the water while the feed stock shows puts watch mode off to 15 seconds from it.
TEST_F(AquariumRunTest, ATouchPutsWatchModeOffToFifteenSecondsFromIt) {
  ASSERT_TRUE(game.ready);
  Aquarium().AddTemplate(Kept(0, 20, 40, 1));
  AquaViewController* page = EnterTank(game, 0);
  ASSERT_NE(page, nullptr);
  game.harness.StepSeconds(3);
  game.Tap(0.5f, 0.45f);
  game.harness.StepSeconds(5);
  EXPECT_FALSE(page->m_isWatchMode) << "5 seconds from the opening have passed, not 15 from the touch";
  game.harness.StepSeconds(9);
  EXPECT_FALSE(page->m_isWatchMode);
  game.harness.StepSeconds(1.5f);
  EXPECT_TRUE(page->m_isWatchMode);
}

TEST_F(AquariumRunTest, TheBackKeyTheShopHandsBackIsSwallowedOnceAndAStaleFlagNever) {
  ASSERT_TRUE(game.ready);
  DataManager::isShopBackAqua = true;  // left behind by a shop opened from the lobby
  AquaViewController* page = EnterTank(game, 0);
  ASSERT_NE(page, nullptr);
  page->m_isWatchMode = false;
  game.BackKey();
  EXPECT_TRUE(game.StepUntil([] { return FlowNavigationHelper::HasPage(ePageUi::AquaSelect_Ui); }, 600))
      << "the first back key of this visit leaves the aquarium";
}

// The shop, opened over the page, takes the back key, pops itself and hands the same key on: the
// page lets that one key go in that frame, and a later key is its own.
TEST_F(AquariumRunTest, TheBackKeyTheShopHandsBackIsSwallowedInItsOwnFrameOnly) {
  ASSERT_TRUE(game.ready);
  AquaViewController* page = EnterTank(game, 0);
  ASSERT_NE(page, nullptr);
  page->m_isWatchMode = false;
  page->OnBackground();  // the shop opens over the page
  EXPECT_TRUE(DataManager::IsPrevPageAqua);
  DataManager::isShopBackAqua = true;  // the shop's back key, in this frame
  page->OnForeground("Shop_Ui");
  EXPECT_FALSE(DataManager::IsPrevPageAqua);
  page->OnBackKey();
  EXPECT_TRUE(FlowNavigationHelper::HasPage(ePageUi::Aqua_Ui)) << "the shop's own key is not the page's";
  // The shop hands the key on again, but this time the page does not get it in that frame.
  page->OnBackground();
  DataManager::isShopBackAqua = true;
  page->OnForeground("Shop_Ui");
  game.harness.StepFrames(3);
  EXPECT_FALSE(DataManager::isShopBackAqua);
  game.BackKey();
  EXPECT_TRUE(game.StepUntil([] { return FlowNavigationHelper::HasPage(ePageUi::AquaSelect_Ui); }, 600))
      << "the next back key leaves the aquarium";
}

// ---- Each action, and a kill right after it --------------------------------------

struct Seen {
  std::array<int, 7> fish{};
  int food = 0;
  int coins = 0;
  int slots = 0;
  bool tank1 = false;
};

Seen Look(test::CastFixture& game) {
  Seen seen;
  for (int t = 0; t < 7; ++t) seen.fish[static_cast<std::size_t>(t)] = Aquarium().SlotUsed(t);
  seen.food = Aquarium().m_FishFood;
  seen.coins = game.Player().GetCoin();
  seen.slots = Aquarium().SlotMax(0);
  seen.tank1 = Aquarium().m_ActiveAqua[1];
  return seen;
}

// Every action needs the popup's OK as the player gives it.
void Act(test::CastFixture& game, AquaViewController& page, const std::string& action) {
  if (action == "feed") {
    page.FishFeedBtnAction();  // the free feeding
    game.harness.StepFrames(2);
    page.FishFeedBtnAction();  // then one unit of stock, confirmed
    game.harness.StepFrames(2);
    page.PopupOkBtnAction();
  } else if (action == "move") {
    Aquarium().m_ActiveAqua[2] = true;
    page.OnUIAquaEventResult(page.m_cellList[0]->gameObject(), eAquaSlotType::FishSlot);
    page.FishMoveBtnAction();
    page.FishTankSlotBtnAction(2);
    page.FishTankSlotBtnMoveAction();
  } else if (action == "sell") {
    page.OnUIAquaEventResult(page.m_cellList[1]->gameObject(), eAquaSlotType::FishSlot);
    page.FishSellPriceBtnAction();
    game.harness.StepFrames(2);
    page.PopupOkBtnAction();
  } else if (action == "slots") {
    page.OnUIAquaEventResult(page.m_cellList.back()->gameObject(), eAquaSlotType::AddSlot);
    page.PopupOkBtnAction();
    DataManager::g_AquaSlotCheck = true;  // the video paid
    game.harness.StepFrames(1);
    game.Player().AddCoin(page.m_pAquaTemplate.nAdd_Slot_Price_Cost);
    page.OnUIAquaEventResult(page.m_cellList.back()->gameObject(), eAquaSlotType::AddSlot);
    page.PopupOkBtnAction();
  } else if (action == "sell all") {
    page.AllFishSellBtnAction();
    game.harness.StepFrames(2);
    page.PopupOkBtnAction();
  }
  game.harness.StepFrames(2);
}

// What the page showed before and after the action, as the child saw it.
struct BeforeAndAfter {
  Seen before, after;
};

void KilledRightAfter(const std::string& action) {
  test::TempDir temp("tarnwick-aqua-kill");
  const std::filesystem::path store = temp / "prefs.db";
  const std::optional<BeforeAndAfter> seen = test::KilledRightAfter([&]() -> std::optional<BeforeAndAfter> {
    test::CastFixture game(7, {}, store);
    if (!game.ready) return std::nullopt;
    for (int i = 0; i < 3; ++i) Aquarium().AddTemplate(Kept(0, static_cast<std::uint16_t>(20 + i), 40, 1 + i));
    AquaViewController* page = EnterTank(game, 0);
    if (!page) return std::nullopt;
    page->AquaSlotBtnAction();
    game.harness.StepFrames(2);
    BeforeAndAfter both;
    both.before = Look(game);
    Act(game, *page, action);
    both.after = Look(game);
    return both;
  });
  ASSERT_TRUE(seen) << action << ": the child acted and was killed right after";
  const Seen& before = seen->before;
  const Seen& after = seen->after;

  test::CastFixture next(7, {}, store);
  ASSERT_TRUE(next.ready);
  Aquarium().OnDataLoad();
  const Seen loaded = Look(next);
  EXPECT_EQ(loaded.fish, after.fish) << action;
  EXPECT_EQ(loaded.food, after.food) << action;
  EXPECT_EQ(next.Player().LoadCoin(), after.coins) << action;
  if (action == "feed") {
    EXPECT_EQ(after.food, before.food - 1);
  }
  if (action == "move") {
    EXPECT_EQ(after.fish[0], 2);
    EXPECT_EQ(after.fish[2], 1);
  }
  if (action == "sell") {
    EXPECT_EQ(after.fish[0], 2);
    EXPECT_GT(after.coins, before.coins);
  }
  EXPECT_EQ(loaded.slots, after.slots) << action;
  if (action == "slots") {
    EXPECT_EQ(after.slots, before.slots + 4);
  }
  if (action == "sell all") {
    EXPECT_EQ(after.fish[0], 0);
    EXPECT_GT(after.coins, before.coins);
  }
}

TEST(AquariumKillTest, EachActionOnThePageIsStoredWhenTheProcessIsKilledRightAfterIt) {
  for (const char* action : {"feed", "move", "sell", "slots", "sell all"}) KilledRightAfter(action);
}

}  // namespace
