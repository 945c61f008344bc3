// The aquarium page's rules on the real page in the aquarium scene: the slot list, the feed
// button's offers, selling, moving and adding slots; and the tank selection's states.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "data/DataManager.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/services/Log.h"
#include "collection/tank/AquaCell.h"
#include "collection/tank/AquaFishSchool.h"
#include "collection/tank/AquaSchoolFish.h"
#include "collection/tank/AquaSelectViewController.h"
#include "collection/tank/AquaViewController.h"
#include "e2e/CastFixture.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "platform/ZRADs.h"

namespace {

using BaseFrame::ePageUi;
using BaseFrame::FlowNavigationHelper;

AquaSlotManager& Aquarium() { return AquaSlotManager::Instance(); }

AquaSlot Kept(int tank, std::uint16_t fishId, double hoursAgo) {
  AquaSlot fish;
  const DateTime caught = DateTime::UnbiasedNow().AddSeconds(-hoursAgo * 3600);
  fish.SetUp(tank, false, fishId, 2, 1, "2026/12/31", AquaDateText::Write(caught), 40, 120);
  fish.m_AquaID = tank;
  return fish;
}

class AquariumPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.ready);
    eng::Device::SetReachability(network);
    Aquarium().OnDataLoad();
    Aquarium().openNotice = [this](const std::string& key) { notices.push_back(key); };
  }

  // Owned as a purchase leaves it: stored.
  void Own(int tank) {
    Aquarium().m_ActiveAqua[static_cast<std::size_t>(tank)] = true;
    Aquarium().SetAquaBuff();
    Aquarium().OnDataSave();
  }

  void Keep(int tank, int count, double hoursAgo = 1) {
    for (int i = 0; i < count; ++i) Aquarium().AddTemplate(Kept(tank, static_cast<std::uint16_t>(20 + i), hoursAgo));
  }

  AquaSelectViewController* Selection() {
    auto* select = FlowNavigationHelper::PushPage<AquaSelectViewController>(ePageUi::AquaSelect_Ui);
    game.harness.StepSeconds(0.5f);
    return select;
  }

  AquaViewController* Enter(int tank) {
    Selection()->FishTankSlotBtnAction(tank);
    AquaViewController* page = nullptr;
    game.StepUntil(
        [&] { return (page = FlowNavigationHelper::GetPageViewController<AquaViewController>(ePageUi::Aqua_Ui)) != nullptr; },
        600);
    game.harness.StepSeconds(0.5f);
    Aquarium().openNotice = [this](const std::string& key) { notices.push_back(key); };
    return page;
  }

  void Pick(AquaViewController& page, int slot) {
    if (!page.SlotListOpen()) page.AquaSlotBtnAction();
    game.harness.StepFrames(1);
    page.OnUIAquaEventResult(page.m_cellList[static_cast<std::size_t>(slot)]->gameObject(), eAquaSlotType::FishSlot);
  }

  // The shop is its own screen; a bare page stands in for it.
  static void ShopStandIn() {
    eng::Templates::Register("Shop_Ui", [](eng::Transform* parent) {
      eng::GameObject* shop = eng::GameObject::CreateUI("Shop_Ui", parent);
      shop->AddComponent<BaseFrame::ViewController>();
      return shop;
    });
  }

  test::CastFixture game{7, &ShopStandIn};
  std::shared_ptr<eng::FakeReachability> network = std::make_shared<eng::FakeReachability>();
  std::vector<std::string> notices;
};

TEST_F(AquariumPageTest, TheListShowsTheFishTheEmptySlotsAndTheOfferOfMore) {
  Keep(0, 3);
  AquaViewController* page = Enter(0);
  ASSERT_NE(page, nullptr);
  page->AquaSlotBtnAction();
  game.harness.StepFrames(1);
  std::vector<eAquaSlotType> types;
  for (const auto& cell : page->m_cellList) types.push_back(cell->m_SlotType);
  std::vector<eAquaSlotType> wanted(3, eAquaSlotType::FishSlot);
  wanted.insert(wanted.end(), 7, eAquaSlotType::EmptySlot);
  wanted.push_back(eAquaSlotType::AddSlot);
  EXPECT_EQ(types, wanted);
  EXPECT_EQ(page->m_pTankCount->text, "(3/10)");
  // At 20 slots: 20 cells and no offer.
  Aquarium().m_MaxSlotNum[0] = 20;
  page->CreateListItem();
  page->SetGrid(0, false);
  EXPECT_EQ(page->m_cellList.size(), 20u);
  EXPECT_EQ(page->m_listData.back().m_pAquaSaveTemplate.m_FishID, 0);
}

TEST_F(AquariumPageTest, TappingThePickedCellAgainChangesNothing) {
  Keep(0, 2);
  AquaViewController* page = Enter(0);
  Pick(*page, 1);
  ASSERT_EQ(page->m_SelectSlotIndex, 1);
  page->SetActiveFishGrow(false);
  page->OnUIAquaEventResult(page->m_cellList[1]->gameObject(), eAquaSlotType::FishSlot);
  EXPECT_FALSE(page->GrowPanelOpen());
}

TEST_F(AquariumPageTest, TheFeedButtonOffersWhatTheTankAndTheStockAllow) {
  AquaViewController* page = Enter(0);
  page->FishFeedBtnAction();  // an empty tank
  Keep(0, 2);
  page->SetActiveFishFeedBtn(true);  // as the page shows it for a tank with fish
  page->FishFeedBtnAction();  // the free feeding
  EXPECT_TRUE(page->m_pFishControll->m_isNowFeeding);
  const int stock = Aquarium().m_FishFood;
  page->FishFeedBtnAction();  // cooling down: one unit, asked first
  EXPECT_EQ(page->m_FlagAquaPopup, AquaViewController::kFeed);
  page->PopupOkBtnAction();
  EXPECT_EQ(Aquarium().m_FishFood, stock - 1);
  Aquarium().m_FishFood = 0;
  page->FishFeedBtnAction();  // cooling down, nothing in stock
  EXPECT_EQ(notices, (std::vector<std::string>{"Popup_28", "Popup_26"}));
  // The show lasts ten seconds from the last feeding, the button off all that time.
  game.harness.StepSeconds(9.5f);
  EXPECT_TRUE(page->m_pFishControll->m_isNowFeeding);
  EXPECT_FALSE(page->m_pFeedBtn->GetComponent<eng::Button>()->interactable());
  game.harness.StepSeconds(1);
  EXPECT_FALSE(page->m_pFishControll->m_isNowFeeding);
  EXPECT_TRUE(page->m_pFeedBtn->GetComponent<eng::Button>()->interactable());
}

TEST_F(AquariumPageTest, SellingFishStillGrowingPaysCoinsAndNoExperience) {
  Keep(0, 3, 0.5);
  AquaViewController* page = Enter(0);
  const int coins = game.Player().GetCoin();
  const auto exp = game.Player().GetExp();
  page->AllFishSellBtnAction();
  EXPECT_FALSE(page->m_bFlagMaxFish);
  const auto price = page->m_SellFishMoney;
  page->PopupOkBtnAction();
  EXPECT_EQ(Aquarium().SlotUsed(0), 0);
  EXPECT_EQ(game.Player().GetCoin(), coins + price);
  EXPECT_EQ(game.Player().GetExp(), exp);
  page->AllFishSellBtnAction();
  EXPECT_EQ(notices, (std::vector<std::string>{"Popup_21"}));
}

TEST_F(AquariumPageTest, MovingTheLastFishOutLeavesTheTankEmptyAndItsButtonsGo) {
  Keep(0, 1);
  Own(1);
  AquaViewController* page = Enter(0);
  Pick(*page, 0);
  page->AquaSlotBtnAction();  // the list closed, the feed button back
  Pick(*page, 0);
  page->FishMoveBtnAction();
  ASSERT_TRUE(page->MovePopupOpen());
  EXPECT_FALSE(page->m_pMoveOkBtn->interactable() && page->m_SelectMoveAqua == -1);
  page->FishTankSlotBtnAction(1);
  game.harness.StepFrames(1);
  EXPECT_TRUE(page->m_pMoveOkBtn->interactable());
  page->FishTankSlotBtnMoveAction();
  EXPECT_EQ(Aquarium().SlotUsed(0), 0);
  EXPECT_EQ(Aquarium().SlotUsed(1), 1);
  game.harness.StepFrames(1);
  EXPECT_FALSE(page->m_pFeedBtn->activeSelf());
  EXPECT_FALSE(page->m_pAllSellBtn->activeSelf());
}

TEST_F(AquariumPageTest, TheMovePopupLocksEveryTankPastTheNextOneToBuy) {
  Keep(0, 1);
  Own(1);
  AquaViewController* page = Enter(0);
  Pick(*page, 0);
  page->FishMoveBtnAction();
  auto locked = [&](int t) {
    return page->m_pMoveSlotBtn[static_cast<std::size_t>(t)]->transform()->Find("Aqua_FishTankMoveSelect_Slot_Button_Lock")->gameObject()->activeSelf();
  };
  auto enabled = [&](int t) { return page->m_pMoveSlotBtn[static_cast<std::size_t>(t)]->interactable(); };
  EXPECT_FALSE(enabled(0)) << "the tank it is in";
  EXPECT_TRUE(enabled(1));
  EXPECT_TRUE(enabled(2));
  EXPECT_FALSE(locked(2));
  EXPECT_TRUE(locked(3));
  EXPECT_FALSE(enabled(3));
  // A full owned target says so and moves nothing.
  for (int i = 0; i < 10; ++i) Aquarium().AddTemplate(Kept(1, 30, 1));
  page->FishTankSlotBtnAction(1);
  page->FishTankSlotBtnMoveAction();
  EXPECT_EQ(notices, (std::vector<std::string>{"Popup_23"}));
  EXPECT_EQ(Aquarium().SlotUsed(0), 1);
}

TEST_F(AquariumPageTest, TwoMoreSlotsCostAVideoUpToTenSlotsAndCoinsAfter) {
  AquaViewController* page = Enter(0);
  const int before = game.Player().GetCoin();
  page->OnUIAquaEventResult(page->m_cellList.back()->gameObject(), eAquaSlotType::AddSlot);
  EXPECT_EQ(page->m_FlagAquaPopup, AquaViewController::kAddSlot);
  page->PopupOkBtnAction();
  // The first two are a rewarded video's: nothing paid, nothing added until it pays.
  EXPECT_EQ(game.Player().GetCoin(), before);
  EXPECT_EQ(Aquarium().SlotMax(0), 10);
  EXPECT_TRUE(notices.empty());
  DataManager::g_AquaSlotCheck = true;  // the video paid
  game.harness.StepFrames(1);
  EXPECT_EQ(Aquarium().SlotMax(0), 12);
  EXPECT_EQ(page->m_cellList.size(), 13u);
  const int cost = page->m_pAquaTemplate.nAdd_Slot_Price_Cost;
  ASSERT_GT(cost, 0);
  game.Player().AddCoin(cost);
  const int coins = game.Player().GetCoin();
  page->OnUIAquaEventResult(page->m_cellList.back()->gameObject(), eAquaSlotType::AddSlot);
  page->PopupOkBtnAction();
  EXPECT_EQ(Aquarium().SlotMax(0), 14);
  EXPECT_EQ(game.Player().GetCoin(), coins - cost);
  EXPECT_EQ(game.Player().LoadCoin(), coins - cost);
}

TEST_F(AquariumPageTest, TheTankSelectionShowsOwnedSaleableAndLockedTanks) {
  Own(1);
  Aquarium().m_SelectSceneFullMark[4] = true;
  Aquarium().OnDataSave();
  AquaSelectViewController* select = Selection();
  ASSERT_NE(select, nullptr);
  for (int t = 0; t < 7; ++t) {
    const auto i = static_cast<std::size_t>(t);
    const bool owned = t <= 1;
    EXPECT_EQ(select->m_pUIButtonAqua[i]->interactable(), t <= 2) << t;
    EXPECT_EQ(select->m_pLock[i]->activeSelf(), t >= 3) << t;
    if (t > 0) {
      EXPECT_EQ(select->m_pPreview[i]->activeSelf(), !owned) << t;
    }
    EXPECT_EQ(select->m_pMarkFull[i]->activeSelf(), t == 4) << t;
  }
  // Tank 0 opens whatever the ownership says.
  Aquarium().m_ActiveAqua[0] = false;
  select->FishTankSlotBtnAction(0);
  EXPECT_TRUE(game.StepUntil([] { return FlowNavigationHelper::HasPage(ePageUi::Aqua_Ui); }, 600));
  EXPECT_EQ(Aquarium().m_SelectAquaID, 0);
}

// A tank not owned yet, previewed: a demonstration school of one species, no bottom menu, and
// the back key leads to the tank selection with the tank still not owned.
TEST_F(AquariumPageTest, APreviewShowsADemonstrationWithoutTheMenuAndOwnsNothing) {
  Keep(0, 2);
  Selection()->FishTankSlotReviewBtnAction(3);
  AquaViewController* page = nullptr;
  ASSERT_TRUE(game.StepUntil(
      [&] { return (page = FlowNavigationHelper::GetPageViewController<AquaViewController>(ePageUi::Aqua_Ui)) != nullptr; },
      600));
  game.harness.StepSeconds(0.5f);
  EXPECT_EQ(Aquarium().m_SelectAquaID, 3);
  EXPECT_TRUE(page->m_isShowDemoFish);
  EXPECT_FALSE(page->m_pBottomMenu->activeSelf());
  const auto& fish = page->m_pFishControll->Fish();
  ASSERT_GE(fish.size(), 30u);
  EXPECT_LT(fish.size(), 60u);
  const auto species = [](const auto& f) { return f->model->GetChild(0)->gameObject()->name(); };
  EXPECT_TRUE(std::all_of(fish.begin(), fish.end(), [&](const auto& f) { return species(f) == species(fish[0]); }));
  game.BackKey();
  EXPECT_TRUE(game.StepUntil([] { return FlowNavigationHelper::HasPage(ePageUi::AquaSelect_Ui); }, 600));
  EXPECT_FALSE(Aquarium().m_ActiveAqua[3]);
  EXPECT_EQ(Aquarium().SlotUsed(0), 2);
}

// The feed stock opens the offer of more feed; its video pays into the stock and the label.
TEST_F(AquariumPageTest, TheFeedVideoPaysIntoTheStockAndItsLabel) {
  Keep(0, 1);
  AquaViewController* page = Enter(0);
  page->FeedStockBtnAction();
  ASSERT_TRUE(page->m_pFeedPopup->activeSelf());
  page->FeedPopupBackGroundBtnAction();
  EXPECT_FALSE(page->m_pFeedPopup->activeSelf());
  page->FeedStockBtnAction();
  game.BackKey();  // closes the offer, not the page
  EXPECT_FALSE(page->m_pFeedPopup->activeSelf());
  EXPECT_TRUE(FlowNavigationHelper::HasPage(ePageUi::Aqua_Ui));
  const int stock = Aquarium().m_FishFood;
  ZRADs::Instance().m_AdCombine->Combine_Init();
  int videos = 0;
  Aquarium().showFeedVideo = [&videos] { ++videos; };  // the ad network plays it to the end
  page->FeedStockBtnAction();
  page->FeedPopupBtnAction(true);
  Aquarium().showFeedVideo = nullptr;  // the page installs the ad front's again when it opens
  ASSERT_EQ(videos, 1);
  ASSERT_TRUE(DataManager::isAdShopFeed);
  ZRADs::Instance().m_AdCombine->Combine_Reward_Complete();
  const int reward = BF_Table::Instance().GetTblAdshop(7).nItem_Amounts;
  ASSERT_GT(reward, 0);
  EXPECT_EQ(Aquarium().m_FishFood, stock + reward);
  EXPECT_EQ(page->m_pFeedStockLabel->text, std::to_string(stock + reward));
  Aquarium().m_flagDataLoad = false;
  Aquarium().OnDataLoad();
  EXPECT_EQ(Aquarium().m_FishFood, stock + reward) << "saved as it was paid";
}

// The offer's shop option opens the shop on its feed, over the aquarium.
TEST_F(AquariumPageTest, TheFeedOffersShopOptionOpensTheShopOnItsFeed) {
  AquaViewController* page = Enter(0);
  page->FeedStockBtnAction();
  page->FeedPopupBtnAction(false);
  game.harness.StepFrames(2);
  EXPECT_FALSE(page->m_flagFeedPopup);
  EXPECT_TRUE(game.Player().PlayerBundle->GameSystemGroup.m_flagCheckFeed);
  EXPECT_TRUE(FlowNavigationHelper::IsForegroundPage(ePageUi::Shop_Ui));
  EXPECT_TRUE(FlowNavigationHelper::HasPage(ePageUi::Aqua_Ui)) << "the aquarium waits under the shop";
}

// A save that names a fish or a tank the game does not have: the page opens on the rest, the
// text as it was is kept aside, and nothing the player has is lost.
TEST_F(AquariumPageTest, ASaveWithAnUnknownFishOrTankOpensOnTheRest) {
  auto fish = [](int tank, int id) {
    return ";" + std::to_string(tank) + ";False;False;" + std::to_string(id) + ";2;40.5;1;150;2026/12/30;12/30/2026 10:00:00;0;9000";
  };
  std::string text = "3;4;False";
  for (int tank = 0; tank < 7; ++tank) text += std::string(tank == 0 ? ";True" : ";False") + ";False;10;01/01/0001 00:00:00;0";
  text += fish(0, 20) + fish(0, 61234) + fish(9, 21);
  SecurityPlayerPrefs::SetString("AquaSlotData", text);
  Aquarium().m_flagDataLoad = false;
  eng::Log::ScopedCapture log;
  Aquarium().OnDataLoad();
  AquaViewController* page = Enter(0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_pFishControll->Fish().size(), 1u);
  EXPECT_EQ(Aquarium().m_FishFood, 4);
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"61234"}) || log.Contains(eng::Log::Level::Error, {"61234"}));
  EXPECT_EQ(SecurityPlayerPrefs::GetString("AquaSlotDataBackup", ""), text);
}

}  // namespace

namespace {

// The share path is hidden on the phone too; called, it counts the share quest and clears the
// screen under the logo until the app comes back.
TEST_F(AquariumPageTest, SharingCountsItsQuestAndShowsTheLogoUntilTheAppReturns) {
  constexpr int kShareQuest = 28;  // "Share the aquarium", once
  QuestGroupBundle& quest = game.Player().PlayerBundle->QuestGroup;
  quest.m_QuestID = kShareQuest;
  quest.m_QuestCount = 0;
  quest.m_finishQuest = false;
  AquaViewController* page = Enter(0);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->m_pShareBtn->gameObject()->activeSelf());
  page->ShareBtnAction();
  game.harness.StepFrames(2);
  EXPECT_EQ(quest.m_QuestCount, 1);
  EXPECT_TRUE(quest.m_finishQuest);
  EXPECT_TRUE(page->m_isWatchMode);
  EXPECT_TRUE(page->m_pScreenShotLogo->activeSelf());
  page->OnApplicationPause(true);
  EXPECT_TRUE(page->m_pScreenShotLogo->activeSelf());
  page->OnApplicationPause(false);
  EXPECT_FALSE(page->m_pScreenShotLogo->activeSelf());
  EXPECT_FALSE(page->m_flagScreenShot);
}

}  // namespace
