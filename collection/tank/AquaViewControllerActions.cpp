// The aquarium page's actions: feeding, selling, moving a fish, adding slots and buying tanks.
#include <algorithm>
#include <string>

#include "collection/aquarium/AquaFeeding.h"
#include "collection/aquarium/AquaSale.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "collection/book/BookWidgets.h"
#include "collection/tank/AquaFishSchool.h"
#include "collection/tank/AquaTankBuffText.h"
#include "collection/tank/AquaTankStore.h"
#include "collection/tank/AquaViewController.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/BF_Util.h"
#include "model/NumberText.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "platform/ZRADs.h"
#include "platform/ZRPlatform.h"

using BaseFrame::BF_PopupManager;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;
using BaseFrame::FlowNavigationHelper;

namespace {

// QuestCountUp gets this id once per feeding, free or from stock, and kQuestGrownSold once per
// fully grown fish sold.
constexpr int kQuestFeed = 5;
constexpr int kQuestGrownSold = 15;

}  // namespace

// Shows a short message by its text key. A handler set in the aquarium's openNotice takes the key
// as it is and replaces the popup; without one the key is turned into localized text here.
void AquaViewController::Notice(const std::string& key) {
  if (Aquarium().openNotice) {
    Aquarium().openNotice(key);
    return;
  }
  BookWidgets::OpenHubPopup("notice " + key, [&key] {
    BF_PopupManager::OpenNoticePopup(BaseFrame::BF_Localization::Instance().GetTextPopup(key));
  });
}

// Opens a yes/no question and returns no answer. The reply comes later through PopupOkBtnAction or
// PopupCancelBtnAction, so a caller must set m_FlagAquaPopup first: that field alone tells the OK
// handler what was asked.
void AquaViewController::Confirm(bool flagMaxFish, int message, bool isPrice, const std::string& price,
                                 const std::string& second, int fishCount, bool isFood) {
  BookWidgets::OpenHubPopup("aquarium confirmation", [&] {
    BF_PopupManager::OpenActiveAquaPopup(flagMaxFish, message, isPrice, price, second, fishCount, isFood, false, "", "");
  });
}

// ---- Feeding ------------------------------------------------------------------

void AquaViewController::FishFeedBtnAction() {
  AquaSlotManager& aquarium = Aquarium();
  m_pAquaSlotList = aquarium.GetAquaList(aquarium.m_SelectAquaID);
  // Counts the fish of the selected tank that carry m_MaxMark, from the list fetched just above.
  m_SellFishCount = static_cast<int>(
      std::count_if(m_pAquaSlotList.begin(), m_pAquaSlotList.end(), [](const AquaSlot& f) { return f.m_MaxMark; }));
  // A free feeding runs at once, without a question. One from stock only asks here and is carried
  // out by PopupOkBtnAction. The other two results end in a notice and change no feed.
  switch (AquaFeeding::OfferFor(aquarium, Now(), m_pAquaTemplate)) {
    case AquaFeeding::Offer::NothingToFeed: return Notice("Popup_28");
    case AquaFeeding::Offer::Free:
      if (m_pFishControll) m_pFishControll->ZRFeeding();
      // Must be set before FishFeed, which reads it to choose between starting the cool-down and
      // taking a unit of stock.
      m_freeFeed = true;
      FishFeed();
      QuestManager::Instance().QuestCountUp(kQuestFeed, 0);
      return;
    case AquaFeeding::Offer::FromStock:
      m_FlagAquaPopup = kFeed;
      // The price "1" is one unit of feed; the last argument marks it as food rather than coins.
      return Confirm(false, 18, true, "1", "", 0, true);
    case AquaFeeding::Offer::NoFeed: return Notice("Popup_26");
  }
}

// The shared end of both feeding paths. It relies on m_freeFeed having been set by the caller, and
// leaves the school's feeding animation and the quest count to the caller as well.
void AquaViewController::FishFeed() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Feed);
  // Each feeding is stored as it is made: the free one starts the cool-down, the paid one takes
  // its unit, in the same save.
  if (m_freeFeed) {
    AquaFeeding::FeedFree(Aquarium(), Now(), m_pAquaTemplate);
  } else {
    AquaFeeding::FeedFromStock(Aquarium(), m_pAquaTemplate);
  }
  ShowFeedStock();
  // Feeding neither adds nor removes fish, so the cells are refreshed without rebuilding the
  // school.
  SetGrid(Aquarium().m_SelectAquaID, false);
  StartWatchTimer(kWatchSeconds);
}

void AquaViewController::FeedStockBtnAction() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
  SetActiveFeedPopup(true);
}

void AquaViewController::SetActiveFeedPopup(bool show) {
  m_flagFeedPopup = show;
  BookWidgets::SetActive(m_pFeedPopup, show);
}

void AquaViewController::FeedPopupBackGroundBtnAction() {
  // A tap while the panel is closed is ignored, so it plays no sound.
  if (!m_flagFeedPopup) return;
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
  SetActiveFeedPopup(false);
}

// The panel is the page's own: it closes itself rather than sending the back key, which would
// reach the page and leave the aquarium.
void AquaViewController::FeedPopupBtnAction(bool videoOption) {
  SetActiveFeedPopup(false);
  if (videoOption) {
    if (!BaseFrame::BF_Util::CheckConnectNetwork(false)) return Notice("Popup_7");
    ZRPlatform::Instance().FBAppEvent_Contents("ADFeed_Click");
    // This only requests the video; no feed is added to the stock at this point.
    AquaFeeding::RequestFeedVideo(Aquarium());
    return;
  }
  if (playerVm) playerVm->PlayerBundle->GameSystemGroup.m_flagCheckFeed = true;
  ShopBtnAction();
}

// ---- Selling ------------------------------------------------------------------

void AquaViewController::FishSellPriceBtnAction() {
  // The fish is looked up again when the player confirms, so no pointer is kept while the question
  // is open.
  AquaSlot* fish = SelectedFish();
  if (!fish) return;
  m_bFlagMaxFish = fish->m_MaxMark;
  // No new sale can be started while the effect of the last move or sale is still running.
  if (m_isMoveSellEffect) return;
  m_FlagAquaPopup = kSellOne;
  const std::string price = NumberText::N0(fish->m_CurrentSellMoney());
  Confirm(m_bFlagMaxFish, 20, true, price, price, 0, false);
}

// Prices the fully grown fish of the selected tank and asks before selling. The count and sum kept
// here serve the question only: on OK, AquaSale works from the tank and the time of that moment,
// not from these fields.
void AquaViewController::MaxAllFishSellBtnAction() {
  m_SellFishCount = 0;
  m_SellFishMoney = 0;
  m_FlagAquaPopup = kSellGrown;
  const AquaSale::Price price = AquaSale::PriceOf(Aquarium(), Aquarium().m_SelectAquaID, Now());
  m_SellFishCount = price.fullyGrown;
  m_SellFishMoney = price.fullyGrownCoins;
  if (m_SellFishCount == 0) {
    m_bFlagMaxFish = false;
    return Notice("Popup_21");
  }
  m_bFlagMaxFish = true;
  const std::string sum = NumberText::N0(m_SellFishMoney);
  Confirm(true, 19, true, sum, sum, m_SellFishCount, false);
}

// Asks to sell the whole tank, passing the total and the part that comes from fully grown fish.
// With coins at 1200 and fullyGrownCoins at 800, the question gets 1200 as its price, 800 as its
// second amount, and m_bFlagMaxFish is true. An empty tank gets a notice instead.
void AquaViewController::AllFishSellBtnAction() {
  m_FlagAquaPopup = kSellAll;
  const AquaSale::Price price = AquaSale::PriceOf(Aquarium(), Aquarium().m_SelectAquaID, Now());
  m_SellFishCount = price.count;
  m_SellFishMoney = price.coins;
  if (price.count == 0) return Notice("Popup_21");
  m_bFlagMaxFish = price.fullyGrownCoins > 0;
  Confirm(m_bFlagMaxFish, 19, true, NumberText::N0(price.coins), NumberText::N0(price.fullyGrownCoins), price.count,
          false);
}

// The quest is raised by one per call, so three grown fish sold make three calls and a count of 0
// makes none.
void AquaViewController::CountFullyGrownSold(int count) {
  for (int i = 0; i < count; ++i) QuestManager::Instance().QuestCountUp(kQuestGrownSold, 0);
}

// Opens the level-up card if the player's data has one waiting, then clears that mark so the next
// sale does not show the same card again. It does nothing without a player model.
void AquaViewController::ShowPendingLevelUp() {
  if (!playerVm) return;
  bool& levelUp = playerVm->PlayerBundle->GameSystemGroup.m_flagLevelUp;
  if (!levelUp) return;
  BookWidgets::OpenHubPopup("level-up card", [] { BF_PopupManager::OpenLevelUpPopup(); });
  levelUp = false;
}

void AquaViewController::RefreshAfterSale() {
  // The index is a place in the tank, and a sale changes the places. It is dropped before the grid
  // is drawn, or it could point at a different fish.
  m_SelectSlotIndex = -1;
  SetGrid(Aquarium().m_SelectAquaID, true);
  Aquarium().SetFullMark();
  CloseDetails();
}

// Carries out whatever m_FlagAquaPopup says was asked. Stock, fish and coins are checked again in
// the branches, since the confirmation itself reserves nothing.
void AquaViewController::PopupOkBtnAction() {
  // The back key goes out before the action runs. Sent afterwards, it could reach a popup the
  // action has just opened, such as the level-up card, instead of the confirmation.
  FlowNavigationHelper::BackKey();
  m_bFlagMaxFish = false;
  const int kind = m_FlagAquaPopup;
  // Kinds outside 0 to 10 are ignored, including kNone, which PopupCancelBtnAction leaves behind.
  if (kind < kFeed || kind > kBuyTankLast) return;
  AquaSlotManager& aquarium = Aquarium();
  const int tank = aquarium.m_SelectAquaID;
  switch (kind) {
    case kFeed:
      if (aquarium.m_FishFood <= 0) return;
      if (m_pFishControll) m_pFishControll->ZRFeeding();
      m_freeFeed = false;
      FishFeed();
      QuestManager::Instance().QuestCountUp(kQuestFeed, 0);
      return;
    case kSellAll: {
      BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
      const auto sold = AquaSale::SellAll(aquarium, tank, Now());
      // An empty result means nothing was sold, so quests, grid and level-up card stay untouched.
      // The other two sale branches follow the same rule.
      if (!sold) return;
      CountFullyGrownSold(sold->fullyGrownSold);
      m_SellFishMoney = 0;
      RefreshAfterSale();
      if (sold->levelUp) ShowPendingLevelUp();
      return;
    }
    case kSellGrown: {
      BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
      const auto sold = AquaSale::SellAllFullyGrown(aquarium, tank, Now());
      if (!sold) return;
      CountFullyGrownSold(sold->fullyGrownSold);
      ZRPlatform::Instance().FBAppEvent_Contents("AdMob_AquaMaxFishSell");
      ZRADs::Instance().m_AdCombine->AdMob_Full();
      RefreshAfterSale();
      ShowPendingLevelUp();
      m_SellFishMoney = 0;
      return;
    }
    case kSellOne: {
      AquaSlot* fish = SelectedFish();
      if (!fish) return;
      BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
      const auto sold = AquaSale::SellOne(aquarium, *fish, Now());
      if (!sold) return;
      CountFullyGrownSold(sold->fullyGrownSold);
      // The card is considered only when the fish sold was fully grown; ShowPendingLevelUp still
      // checks that one is waiting.
      if (sold->fullyGrownSold > 0) ShowPendingLevelUp();
      aquarium.SetFullMark();
      m_SelectSlotIndex = -1;
      SetGrid(tank, true);
      StartMoveSellEffect(kMoveSellSeconds);
      aquarium.OnDataSave();
      SetGrid(tank, false);
      return;
    }
    case kAddSlot:
      BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
      BuySlot();
      return;
    default:
      // Kinds 5 to 10 stand for tanks 1 to 6, so kind 5 buys tank 1 and kind 10 buys tank 6. Tank
      // 0 has no kind because it counts as owned from the start.
      BuyTankForCoins(kind - 4);
      return;
  }
}

// Buys a tank at the single price in m_AquaSlotSellMoney. At its default of 70000, a player with
// 69999 coins gets the no-money question, and one with exactly 70000 gets the tank and is left
// with 0. A missing player model is treated as too little money.
void AquaViewController::BuyTankForCoins(int tank) {
  AquaSlotManager& aquarium = Aquarium();
  if (!playerVm || playerVm->GetCoin() < static_cast<int>(m_AquaSlotSellMoney)) {
    BookWidgets::OpenHubPopup("no-money question", [] { BF_PopupManager::OpenNoMoneyPopup(); });
    return;
  }
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
  playerVm->SubCoin(static_cast<int>(m_AquaSlotSellMoney));
  playerVm->SaveCoin();
  aquarium.m_ActiveAqua[static_cast<std::size_t>(tank)] = true;
  // Tells FollowTankPurchase that ownership changed, so an open move popup is redrawn.
  aquarium.m_buyAqua = true;
  aquarium.SetAquaBuff();
  aquarium.OnDataSave();
}

void AquaViewController::PopupCancelBtnAction() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  m_bFlagMaxFish = false;
  // With the kind cleared, a later OK does nothing until another question sets it.
  m_FlagAquaPopup = kNone;
}

// ---- Slots --------------------------------------------------------------------

void AquaViewController::BuySlot() {
  AquaSlotManager& aquarium = Aquarium();
  // A limit of 10 slots still takes the video path below; from 11 on, the coin price of the tank's
  // template applies.
  if (aquarium.SlotMax() > kFreeSlotLimit) {
    const int cost = m_pAquaTemplate.nAdd_Slot_Price_Cost;
    if (!playerVm || playerVm->GetCoin() < cost) {
      BookWidgets::OpenHubPopup("no-money question", [] { BF_PopupManager::OpenNoMoneyPopup(); });
      return;
    }
    playerVm->SubCoin(cost);
    playerVm->SaveCoin();
    aquarium.BuyMaxSlot();
    Notice("Popup_96");
    aquarium.OnDataSave();
    // The list's cells are brought up to date before SetGrid fills them, since the slot limit has
    // just grown. No fish changed, so the school is kept.
    CreateListItem();
    SetGrid(aquarium.m_SelectAquaID, false);
    return;
  }
  if (!BaseFrame::BF_Util::CheckConnectNetwork(false)) return Notice("Popup_7");
  // Nothing is granted here. FollowSlotUnlockVideo adds the slots once
  // DataManager::g_AquaSlotCheck is set.
  ZRADs::Instance().m_AdCombine->AuaVideoShow = true;
  ZRADs::Instance().m_AdCombine->ShowRewardBasedVideo();
}

void AquaViewController::FollowSlotUnlockVideo() {
  if (!DataManager::g_AquaSlotCheck) return;
  // Cleared before the slots are added, so one signal gives one extension however often this
  // method is called.
  DataManager::g_AquaSlotCheck = false;
  Aquarium().BuyMaxSlot();
  Aquarium().OnDataSave();
  CreateListItem();
  SetGrid(Aquarium().m_SelectAquaID, false);
}

// ---- Moving -------------------------------------------------------------------

void AquaViewController::FishMoveBtnAction() {
  if (m_isMoveSellEffect) return;
  SetActiveAquaMoveSelectPopup(true);
}

// Draws one tank's button in the move popup. previousOwned carries the ownership of the tank
// before it in and this tank's out, so calls must run in rising tank order. With only tanks 0 and
// 1 owned, tank 2 can be picked for purchase, while tank 3 and those after it show the lock and
// cannot be pressed.
void AquaViewController::DrawMovePopupSlot(int tank, bool& previousOwned) {
  AquaSlotManager& aquarium = Aquarium();
  const auto t = static_cast<std::size_t>(tank);
  eng::Button* button = m_pMoveSlotBtn[t].get();
  if (!button) return;
  eng::Transform* slot = button->transform();
  auto child = [slot](const char* name) { return eng::Ref<eng::GameObject>(slot->Find(name) ? slot->Find(name)->gameObject() : nullptr); };
  button->SetInteractable(false);
  BookWidgets::SetActive(child("Aqua_FishTankMoveSelect_Slot_Button_Full_Icon"), aquarium.m_SelectSceneFullMark[t]);
  // Template ids run one above the tank index: tank 0 reads template 1 and tank 6 reads template
  // 7.
  if (eng::Transform* buff = slot->Find("Aqua_FishTankMoveSelect_Slot_Button_Buff_Text")) {
    if (auto* text = buff->gameObject()->GetComponent<eng::Text>())
      text->text = AquaTankBuffText::Of(tank, aquarium.GetTemplate(static_cast<std::uint16_t>(tank + 1)),
                                        playerVm && playerVm->GetUSAUnit());
  }
  BookWidgets::SetActive(m_pMoveCurrentMark[t], false);
  BookWidgets::SetActive(m_pMoveSelectMark[t], false);
  auto* purchaseText = slot->Find("Aqua_FishTankMoveSelect_Slot_Button_Purchase_Text");
  eng::Text* purchase = purchaseText ? purchaseText->gameObject()->GetComponent<eng::Text>() : nullptr;
  BookWidgets::SetActive(child("Aqua_FishTankMoveSelect_Slot_Button_TankPurchase"), false);
  // Tank 0 is owned whatever m_ActiveAqua holds. SelectMoveAquaOKBtn repeats this test, and the
  // two must agree, or a button drawn as owned would lead to a purchase.
  const bool owned = tank == 0 || aquarium.m_ActiveAqua[t];
  if (owned) {
    BookWidgets::SetActive(child("Aqua_FishTankMoveSelect_Slot_Button_Lock"), false);
    BookWidgets::SetActive(child("Aqua_FishTankMoveSelect_Slot_Button_Equip"), false);
    if (tank > 0) BookWidgets::SetActive(child("Event"), false);
    const bool current = tank == aquarium.m_SelectAquaID;
    BookWidgets::SetActive(m_pMoveCurrentMark[t], current);
    // The tank on display is where the fish already lives, so it is marked as current and cannot
    // be chosen as a target.
    button->SetInteractable(!current);
    if (purchase) {
      // Used and available slots, for example "(7/12)". For a tank not yet owned, the same text
      // object shows the price instead.
      purchase->text = "(" + std::to_string(aquarium.SlotUsed(tank)) + "/" + std::to_string(aquarium.SlotMax(tank)) + ")";
    }
  } else {
    BookWidgets::SetActive(child("Event"), true);
    BookWidgets::SetActive(child("Aqua_FishTankMoveSelect_Slot_Button_Lock"), !previousOwned);
    button->SetInteractable(previousOwned);
    BookWidgets::SetActive(child("Aqua_FishTankMoveSelect_Slot_Button_Equip"), true);
    if (purchase) purchase->text = AquaTankStore::PriceText(tank);
  }
  previousOwned = owned;
}

// Opening also serves as a redraw: FollowTankPurchase calls it with true while the popup is
// already up, and each button is then reset and drawn from the current ownership.
void AquaViewController::SetActiveAquaMoveSelectPopup(bool show) {
  if (!show) {
    if (m_pGrowSpot) m_pGrowSpot->gameObject()->SetActive(true);
    BookWidgets::SetActive(m_pMovePopup, false);
    return;
  }
  BookWidgets::SetActive(m_pMovePopup, true);
  bool previousOwned = true;
  for (int tank = 0; tank < kTanks; ++tank) DrawMovePopupSlot(tank, previousOwned);
  if (m_pMovePopup) eng::Tween::PunchScale(m_pMovePopup->transform(), {0.08f, 0.08f, 0}, 0.2f, 4, 0.5f).SetUnscaled();
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
}

// Picking a tank only moves the mark and remembers the index; the move or purchase waits for
// FishTankSlotBtnMoveAction.
void AquaViewController::FishTankSlotBtnAction(int tank) {
  if (tank < 0 || tank >= kTanks) return;
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  for (auto& mark : m_pMoveSelectMark) BookWidgets::SetActive(mark, false);
  BookWidgets::SetActive(m_pMoveSelectMark[static_cast<std::size_t>(tank)], true);
  m_SelectMoveAqua = tank;
}

void AquaViewController::FishTankSlotBtnMoveAction() {
  SelectMoveAquaOKBtn();
  // The pick is dropped whatever the outcome, so another press does nothing until a tank is chosen
  // again. The unowned and full branches hide the marks to match, because they leave the popup
  // open.
  m_SelectMoveAqua = -1;
}

void AquaViewController::SelectMoveAquaOKBtn() {
  AquaSlotManager& aquarium = Aquarium();
  const int target = m_SelectMoveAqua;
  if (target < 0 || target >= kTanks) return;
  const bool owned = target == 0 || aquarium.m_ActiveAqua[static_cast<std::size_t>(target)];
  if (!owned) {
    for (auto& mark : m_pMoveSelectMark) BookWidgets::SetActive(mark, false);
    BuyTank(target);
    return;
  }
  // Room is checked before the fish is touched, so a full target leaves it in its tank and the
  // popup open for another choice.
  if (aquarium.SlotRemain(target) <= 0) {
    for (auto& mark : m_pMoveSelectMark) BookWidgets::SetActive(mark, false);
    return Notice("Popup_23");
  }
  AquaSlot* fish = SelectedFish();
  if (!fish) return;
  // The fish keeps its catch time, feed and growth; it only changes tanks.
  fish->m_AquaID = target;
  // The index counts places in the displayed tank, which the fish has just left. It is cleared
  // before the grid and school are rebuilt for that tank; the page does not switch to the target.
  m_SelectSlotIndex = -1;
  aquarium.SetFullMark();
  SetGrid(aquarium.m_SelectAquaID, true);
  SetActiveAquaMoveSelectPopup(false);
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  aquarium.OnDataSave();
  StartMoveSellEffect(kMoveSellSeconds);
}

void AquaViewController::FishTankSlotBtnCancelAction() {
  SetActiveAquaMoveSelectPopup(false);
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  m_SelectMoveAqua = -1;
}

// The store reports its messages through the page's own Notice. The callback holds this page's
// pointer, so the page must still exist whenever the store calls it.
void AquaViewController::BuyTank(int tank) {
  AquaTankStore::Buy(tank, [this](const std::string& key) { Notice(key); });
}

void AquaViewController::FollowTankPurchase() {
  if (!Aquarium().m_buyAqua) return;
  // The mark is taken down even when the move popup is closed, so an old purchase does not cause a
  // redraw later.
  Aquarium().m_buyAqua = false;
  if (MovePopupOpen()) SetActiveAquaMoveSelectPopup(true);
}
