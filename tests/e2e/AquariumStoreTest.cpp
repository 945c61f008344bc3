// A tank bought from the tank selection through the store stand-in: the tank opens, its buff
// reaches the player's stats, and all of it reads back at the next start, granted once. A refused
// purchase, a missing network or sign-in grants nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "collection/tank/AquaCell.h"
#include "collection/tank/AquaSelectViewController.h"
#include "collection/tank/AquaViewController.h"
#include "data/bundle/AquariumBuff.h"
#include "e2e/CastFixture.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"
#include "engine/games/FakeGamesService.h"
#include "engine/games/GamesService.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/store/LocalStore.h"
#include "engine/store/ScriptedPurchaseSheet.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "platform/GoogleIABManager.h"
#include "platform/StoreCatalog.h"
#include "platform/StoreInAppPurchaser.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

namespace {

using BaseFrame::ePageUi;
using BaseFrame::FlowNavigationHelper;

AquaSlotManager& Aquarium() { return AquaSlotManager::Instance(); }

// Every Start in a test works over the same `dir`, so its prefs.db and store.db outlive the Start
// and a second one reads what the first left. The sheet, the games service and the network are
// shared pointers held by the fixture, which lets a test change an answer while the game is
// running.
class AquariumStoreTest : public ::testing::Test {
 protected:
  // One start of the game over the scratch folder, with the stand-in store answering `buy`.
  struct Start {
    // The game comes first, in the initializer list: it opens prefs.db, and the body needs its
    // player for the listings and for Setup. The sheet pointer is handed on here, so a test that
    // wants another sheet must replace the member before it builds a Start.
    Start(const test::TempDir& dir, std::shared_ptr<eng::ScriptedPurchaseSheet> sheet) : game(7, {}, dir / "prefs.db") {
      eng::LocalStoreSettings settings;
      settings.database = dir / "store.db";
      settings.listings = StoreCatalog::Listings(game.Player().Tables());
      auto store = std::make_shared<eng::LocalStore>(std::move(settings), std::move(sheet));
      GoogleIABManager::Instance().Setup(BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>(),
                                         std::make_shared<StoreInAppPurchaser>(store, ""));
      GoogleIABManager::Instance().InitializePlatformService();
      // The slot manager is reached through a process-wide instance, so it is told to load here,
      // once the game has opened this start's saves.
      Aquarium().OnDataLoad();
    }
    test::CastFixture game;
  };

  // Signed in by default; a test signs the player out by resetting `user`.
  AquariumStoreTest() { games->user = games->account; }
  // The service set in OpenSelection is held statically, so it is dropped here and does not carry
  // over into the next test.
  ~AquariumStoreTest() override { eng::GamesService::Reset(); }

  AquaSelectViewController* OpenSelection(test::CastFixture& game) {
    // The harness installs its own fakes when the game starts; these replace them.
    eng::GamesService::Set(games);
    eng::Device::SetReachability(network);
    auto* page = FlowNavigationHelper::PushPage<AquaSelectViewController>(ePageUi::AquaSelect_Ui);
    game.harness.StepSeconds(0.5f);
    // Set after the page has had its half second, so `notices` gathers only what is raised from
    // here on. The lambda keeps the fixture's `this` and must not be called once the test is over.
    Aquarium().openNotice = [this](const std::string& key) { notices.push_back(key); };
    return page;
  }

  test::TempDir dir{"tarnwick-aqua-store"};
  std::shared_ptr<eng::ScriptedPurchaseSheet> sheet = std::make_shared<eng::ScriptedPurchaseSheet>(true);
  std::shared_ptr<eng::FakeGamesService> games = std::make_shared<eng::FakeGamesService>();
  std::shared_ptr<eng::FakeReachability> network = std::make_shared<eng::FakeReachability>();
  std::vector<std::string> notices;
};

TEST_F(AquariumStoreTest, TheNextTankIsBoughtOnceAndItsBuffReachesTheStatsAcrossARestart) {
  int coins = 0;
  float striking = 0;
  {
    Start run(dir, sheet);
    ASSERT_TRUE(run.game.ready);
    coins = run.game.Player().GetCoin();
    striking = run.game.Player().GetStrkingDamage();
    AquaSelectViewController* page = OpenSelection(run.game);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_pUIButtonAqua[1]->interactable());
    page->FishTankSlotBtnAction(1);
    run.game.harness.StepFrames(3);
    EXPECT_TRUE(Aquarium().m_ActiveAqua[1]);
    // The buff index runs one ahead of the tank index: tank 1 takes its bonus from entry 2, while
    // its button and buff text stay at index 1.
    const int buff = Aquarium().GetTemplate(2).wData_StkDmg;
    // With a buff of zero the checks below would pass even if nothing had been applied.
    ASSERT_GT(buff, 0);
    EXPECT_EQ(Aquarium().m_AquaBuff[2], buff);
    // The buff is added as points, not multiplied in: a buff of 5 would raise the stat by exactly
    // 5 and show as "+5%".
    EXPECT_FLOAT_EQ(run.game.Player().GetStrkingDamage(), striking + static_cast<float>(buff));
    EXPECT_EQ(run.game.Player().GetCoin(), coins + 20000) << "tank 1 comes with 20,000 coins";
    // The page redraws: tank 1 owned, tank 2 now for sale.
    EXPECT_FALSE(page->m_pLock[2]->activeSelf());
    EXPECT_TRUE(page->m_pUIButtonAqua[2]->interactable());
    EXPECT_TRUE(page->m_pLock[3]->activeSelf());
    EXPECT_EQ(page->m_pBuffText[1]->text, "+" + std::to_string(buff) + "%");
    // Read again with the grant included, so a second grant at the next start would show as 20,000
    // coins too many.
    coins = run.game.Player().GetCoin();
    striking = run.game.Player().GetStrkingDamage();
  }
  Start next(dir, sheet);
  ASSERT_TRUE(next.game.ready);
  // Gives a purchase handed over again the frames to be granted, so that a double grant would be
  // seen.
  next.game.harness.StepFrames(3);
  EXPECT_TRUE(Aquarium().m_ActiveAqua[1]);
  EXPECT_EQ(next.game.Player().GetCoin(), coins) << "granted once";
  EXPECT_FLOAT_EQ(next.game.Player().GetStrkingDamage(), striking);
}

TEST_F(AquariumStoreTest, ARefusedPurchaseGrantsNothingAndSaysSo) {
  // Replaced before the Start is built, because its store keeps the pointer it is given.
  sheet = std::make_shared<eng::ScriptedPurchaseSheet>(false);
  Start run(dir, sheet);
  ASSERT_TRUE(run.game.ready);
  const int coins = run.game.Player().GetCoin();
  AquaSelectViewController* page = OpenSelection(run.game);
  eng::Log::ScopedCapture log;
  page->FishTankSlotBtnAction(1);
  run.game.harness.StepFrames(3);
  EXPECT_FALSE(Aquarium().m_ActiveAqua[1]);
  EXPECT_EQ(run.game.Player().GetCoin(), coins);
  EXPECT_FALSE(page->m_pPurchaseBack->activeSelf()) << "the backdrop goes with the failed purchase";
  EXPECT_TRUE(log.Contains(eng::Log::Level::Info, {"fishtank_1"}));
}

// Without network or sign-in the page says why and the store is not asked.
TEST_F(AquariumStoreTest, WithoutNetworkOrSignInTheTankIsNotOffered) {
  Start run(dir, sheet);
  ASSERT_TRUE(run.game.ready);
  AquaSelectViewController* page = OpenSelection(run.game);
  // One cause at a time: first no network while signed in, then the network back but nobody signed
  // in, so each tap accounts for one notice.
  network->reachable = false;
  page->FishTankSlotBtnAction(1);
  network->reachable = true;
  games->user.reset();
  page->FishTankSlotBtnAction(1);
  run.game.harness.StepFrames(3);
  // Compares the whole list, so an extra notice or the other order fails too.
  EXPECT_EQ(notices, (std::vector<std::string>{"Popup_9", "Popup_58"}));
  EXPECT_TRUE(sheet->Shown().empty());
  EXPECT_FALSE(Aquarium().m_ActiveAqua[1]);
}

// From the move popup: the next tank bought through the store, the popup redrawn with it owned,
// and the fish moved into it.
TEST_F(AquariumStoreTest, TheMovePopupBuysTheNextTankAndTheFishMovesIntoIt) {
  Start run(dir, sheet);
  ASSERT_TRUE(run.game.ready);
  AquaSlot fish;
  fish.SetUp(0, false, 20, 2, 1, "2026/12/31", AquaDateText::Write(DateTime::UnbiasedNow()), 40, 120);
  fish.m_AquaID = 0;
  Aquarium().AddTemplate(fish);
  // Tank 0 is already owned, so this tap enters the aquarium instead of buying. Going through
  // OpenSelection also installs the signed-in games service and the network that the later
  // purchase needs.
  OpenSelection(run.game)->FishTankSlotBtnAction(0);
  AquaViewController* page = nullptr;
  ASSERT_TRUE(run.game.StepUntil(
      [&] { return (page = FlowNavigationHelper::GetPageViewController<AquaViewController>(ePageUi::Aqua_Ui)) != nullptr; },
      600));
  run.game.harness.StepSeconds(0.5f);
  Aquarium().openNotice = [this](const std::string& key) { notices.push_back(key); };
  // The list has to be open, with a frame to build its cells, before the first cell can be picked.
  page->AquaSlotBtnAction();
  run.game.harness.StepFrames(1);
  page->OnUIAquaEventResult(page->m_cellList[0]->gameObject(), eAquaSlotType::FishSlot);
  page->FishMoveBtnAction();
  page->FishTankSlotBtnAction(1);
  // Tank 1 is not owned yet, so confirming starts the purchase and leaves the fish in tank 0.
  page->FishTankSlotBtnMoveAction();
  run.game.harness.StepFrames(3);
  ASSERT_TRUE(Aquarium().m_ActiveAqua[1]) << "bought through the store";
  EXPECT_FALSE(Aquarium().m_buyAqua) << "the page has redrawn for it";
  EXPECT_TRUE(page->MovePopupOpen());
  EXPECT_EQ(Aquarium().SlotUsed(0), 1) << "the fish waits for the player's choice";
  // The same two calls as before, but with tank 1 owned they now move the fish.
  page->FishTankSlotBtnAction(1);
  page->FishTankSlotBtnMoveAction();
  EXPECT_EQ(Aquarium().SlotUsed(0), 0);
  EXPECT_EQ(Aquarium().SlotUsed(1), 1);
  EXPECT_TRUE(notices.empty());
}

// Killed right after the grant: the next start has the tank and its coins once, and the store
// hands the purchase over no second time.
TEST_F(AquariumStoreTest, ATankBoughtRightBeforeAKillIsThereOnceAtTheNextStart) {
  // The child's memory is lost with it: only the files in `dir` and the returned coin count reach
  // this process. An empty result stands for a game that was not ready or a tank that was not
  // granted.
  const std::optional<int> coins = test::KilledRightAfter([&]() -> std::optional<int> {
    Start run(dir, sheet);
    if (!run.game.ready) return std::nullopt;
    OpenSelection(run.game)->FishTankSlotBtnAction(1);
    run.game.harness.StepFrames(3);
    if (!Aquarium().m_ActiveAqua[1]) return std::nullopt;
    return run.game.Player().GetCoin();
  });
  ASSERT_TRUE(coins) << "the tank was bought and the child killed right after";

  Start next(dir, sheet);
  ASSERT_TRUE(next.game.ready);
  next.game.harness.StepFrames(3);
  EXPECT_TRUE(Aquarium().m_ActiveAqua[1]);
  EXPECT_EQ(Aquarium().m_AquaBuff[2], Aquarium().GetTemplate(2).wData_StkDmg);
  // The child counted its coins after the grant, so equality rules out both a lost grant and a
  // repeated one.
  EXPECT_EQ(next.game.Player().GetCoin(), *coins) << "granted once";
}

}  // namespace
