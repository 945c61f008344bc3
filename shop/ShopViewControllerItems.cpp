// The shop's purchases in the game's own currencies: needles and feed for coins, the boat,
// capsules and boosts for M-coins.
#include <algorithm>
#include <string>

#include "collection/aquarium/AquaSlotManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/render/Graphics.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/sound/BF_Sound.h"
#include "lobby/BaseUIViewController.h"
#include "model/NumberText.h"
#include "model/PlayerViewModel.h"
#include "platform/ZRPlatform.h"
#include "shop/IShopConfirmations.h"
#include "shop/ShopGoods.h"
#include "shop/ShopViewController.h"
#include "shop/ShopWidgets.h"

using BaseFrame::BF_App;
using BaseFrame::BF_PopupManager;

using W = ShopWidgets;

namespace {

// Sells goods in two steps: a press handler checks the choice and the limits, remembers the choice
// and opens a confirmation, and a Buy method later takes the money and hands over the goods. The
// confirmation's OK leads back through popup_ok_btnAction. The Buy methods look the price up again
// and test the balance themselves, so a press never touches the currency. Debit and goods go into
// one stored batch, and events and redraws follow it. The remaining methods write the M-coin
// list's texts from the player's current state.
void ButtonSound() { BaseFrame::BF_Sound::Instance().PlayEffect(BaseFrame::eSound::FX_UI_Button); }
std::string Popup(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextPopup(key); }
void Refuse(const char* key) { BF_PopupManager::OpenNoticePopup(Popup(key)); }

// Stores the debit and the goods in one write: a kill between them loses neither.
void StoreTogether(const std::function<void()>& writes, const std::string& what) {
  // A failed write is only logged: nothing is rolled back in memory and the caller is not told.
  if (!eng::PlayerPrefs::WriteTogether(writes))
    eng::Log::Error(eng::LogCategory::Contents, "The purchase of " + what + " could not be stored; it stays until the next save");
}

}  // namespace

// The member pointer selects which popup opens, so needles, feed and M-coin items share this one
// lookup and the same OK callback.
void ShopViewController::OpenConfirmation(void (IShopConfirmations::*open)(std::uint16_t, std::function<void()>),
                                          std::uint16_t choice) {
  auto& ioc = BF_App::Ioc();
  // Checked before GetInstance, so an unregistered popup turns the press into a log line with no
  // purchase.
  if (!ioc.IsRegistered<IShopConfirmations>()) {
    eng::Log::Info(eng::LogCategory::Contents, "The shop's buy confirmation is not built yet");
    return;
  }
  ((*ioc.GetInstance<IShopConfirmations>()).*open)(choice, [this] { popup_ok_btnAction(); });
}

// ---- needles and feed for coins ----

void ShopViewController::Shop_IM_hook_BtnAction(std::uint16_t choice) {
  ButtonSound();
  const ShopGoods::Pack pack = ShopGoods::NeedlePack(choice);
  if (!pack.known || !_playerVm) return;
  // The cap is tested before the popup opens, so a full player is refused without being asked to
  // confirm.
  if (ShopGoods::ReachesCap(_playerVm->GetNeedle(), pack.amount)) return Refuse("Popup_12");
  // Stored before the popup opens, so the choice is already in place when the OK callback runs.
  m_wNeedleNum = choice;
  OpenConfirmation(&IShopConfirmations::OnNeedlePopup, choice);
}

void ShopViewController::BuyNeedle(std::uint16_t choice) {
  const ShopGoods::Pack pack = ShopGoods::NeedlePack(choice);
  if (!pack.known) return;
  PlayerViewModel& player = *_playerVm;
  // The goods are passed as a callback so that PayCoins can run them inside the same stored batch
  // as the debit.
  const bool paid = PayCoins(pack.price, "needles", [&] {
    player.AddNeedle(pack.amount);
    player.SaveNeedle();
  });
  // Reported only after payment, and with the number of needles, not the pack's choice number.
  if (paid) ZRPlatform::Instance().FBAppEvent_BuyNeedle(std::to_string(pack.amount));
}

void ShopViewController::Shop_IM_feed_01BtnAction() {
  ButtonSound();
  const ShopGoods::Pack pack = ShopGoods::FeedPack(1);
  // The feed count lives in the aquarium manager, so without it there is neither a count to test
  // against the cap nor a place to put the feed.
  if (!AquaSlotManager::HasInstance()) {
    eng::Log::Warning(eng::LogCategory::Contents, "The shop's feed needs the aquarium, which has not started");
    return;
  }
  if (ShopGoods::ReachesCap(AquaSlotManager::Instance().m_FishFood, pack.amount)) return Refuse("Popup_12");
  m_wFeedNum = 1;
  OpenConfirmation(&IShopConfirmations::OnFeedPopup, 1);
}

void ShopViewController::BuyFeed(std::uint16_t choice) {
  const ShopGoods::Pack pack = ShopGoods::FeedPack(choice);
  // The manager is checked again before payment; otherwise coins could be taken with nothing there
  // to receive the feed.
  if (!pack.known || !AquaSlotManager::HasInstance()) return;
  if (PayCoins(pack.price, "feed", [&] { AquaSlotManager::Instance().AddFishFood(pack.amount); }))
    ZRPlatform::Instance().FBAppEvent_BuyFeed();
}

// Returns whether the player could pay, not whether the write succeeded: a storage failure still
// gives true.
bool ShopViewController::PayCoins(int price, const std::string& what, const std::function<void()>& goods) {
  PlayerViewModel& player = *_playerVm;
  // Exactly enough is enough: 500 coins against a price of 500 pays and leaves 0.
  if (player.GetCoin() < price) {
    BF_PopupManager::OpenNoMoneyPopup();
    return false;
  }
  StoreTogether(
      [&] {
        // Debit, coin save and goods stay inside this one callback; moving the goods out would let
        // a kill store the payment without them.
        player.SubCoin(price);
        player.SaveCoin();
        goods();
      },
      what);
  return true;
}

// ---- M-coin items ----

void ShopViewController::Shop_MCoin_BtnAction(std::uint16_t choice) {
  ButtonSound();
  if (!_playerVm || !ShopGoods::IsMCoinItem(choice)) return;
  if (ShopGoods::MCoinItemRefused(*_playerVm, choice)) return Refuse("Popup_12");
  m_wBCoinNum = choice;
  OpenConfirmation(&IShopConfirmations::OnBCoinPopup, choice);
}

void ShopViewController::BuyBCoin(std::uint16_t choice) {
  if (!ShopGoods::IsMCoinItem(choice)) return;
  PlayerViewModel& player = *_playerVm;
  // Computed once, before the grant changes the player it is computed from, so the amount checked
  // is also the amount debited.
  const int price = ShopGoods::MCoinPrice(player, BF_Table::Instance(), choice);
  // Too few M-coins gives a plain notice, unlike coins, which open the no-money popup.
  if (player.GetMCoin() < price) return Refuse("Popup_39");
  StoreTogether(
      [&] {
        player.SubMCoin(price);
        player.SaveMCoin();
        ShopGoods::GrantMCoinItem(player, BF_Table::Instance(), choice);
      },
      "an M-coin item");
  player.LoadStats();  // the boat's block and the boosts count at once
  // The boat row offers the boat after the equipped one, so it has to be redrawn once a boat is
  // bought.
  if (choice == ShopGoods::kBoat) InitMCoinShop();
  // Choices run boat, capsules, boosts, so a single lower bound picks out the boosts. Capsules
  // need no redraw here.
  if (choice >= ShopGoods::kPowerUp) SetBuffSlot();
  ZRPlatform::Instance().FBAppEvent_BuyMCoinShop(ShopGoods::MCoinEventText(choice));
}

// The top bar's flag and the event come before the player check, so they happen even when no
// player model is set and the row stays as it was.
void ShopViewController::InitMCoinShop() {
  if (BaseUIViewController* bar = TopBar()) bar->m_isShowBCoin = true;
  ZRPlatform::Instance().FBAppEvent_InContents("Mcoin_Shop");
  if (!_playerVm) return;
  const int equipped = _playerVm->GetEquipBoat();
  const bool last = equipped >= ShopGoods::kLastBoat;
  // Shows the next boat, stopping at the last: with boat 2 equipped and more to come, row 3 is
  // read. The number also serves as the item table id and the suffix of the name key.
  const int shownBoat = last ? ShopGoods::kLastBoat : equipped + 1;
  const tbl_item row = BF_Table::Instance().GetTblItem(shownBoat);
  W::SetText(_boatBuyMCoinTxt, last ? std::string("MAX") : NumberText::N0(row.nPrice_Cost), 32);
  W::SetShown(_boatMcoinImg, !last);
  // The percentage belongs to the boat on offer, not to the one equipped, except at the last boat,
  // where the row no longer moves on.
  W::SetText(_mCoinBoatBuffTxt,
          ShopWidgets::Common("Common_Title_Block_Escaping_Fish_M") + " " + std::to_string(ShopGoods::BoatBlockPercent(shownBoat)) + "%",
          24);
  if (eng::Image* boat = _boatImg.get()) boat->SetSprite(eng::Graphics::GetSprite(row.szItemIconPath));
  if (eng::Text* title = _boatTitleTxt.get())
    ShopWidgets::SetFitted(*title, BaseFrame::BF_Localization::Instance().GetTextTbl_item("tbl_item_" + std::to_string(shownBoat)),
                           32);
}

void ShopViewController::WriteMCoinLabels() {
  const auto common = [](const char* key) { return ShopWidgets::Common(key); };
  W::SetText(_mCoinSTimeTitleTxt, common("Common_Title_S_Time_Capsule_M") + " x 10", 30);
  W::SetText(_mCoinSTimeBuffTxt, common("Common_Title_Striking_Time_M") + " +20%", 24);
  W::SetText(_mCoinxpTitleTxt, common("Common_Title_XP_Capsule_M") + " x 10", 30);
  W::SetText(_mCoincoinTitleTxt, common("Common_Title_Coin_Capsule_M") + " x 10", 30);
  W::SetText(_mCoinCoinBuffTxt, common("Common_Title_Coin_M_1") + " +20%", 24);
  W::SetText(_mCoinAttackBuffTxt, common("Common_Title_Attack_M") + " +2", 22);
  W::SetText(_mCoinspeedBuffTxt, common("Common_Title_Rolling_Reel_Speed_M") + " 0.1%", 22);
  W::SetText(_mCoinsDamageBuffTxt, common("Common_Title_Striking_Damage_M") + " 0.2%", 22);
  // Without a player model the text falls back to metres. The yard figure is the same step
  // converted: 1 m is about 1.09 yd.
  const bool yards = _playerVm && _playerVm->GetUSAUnit();
  W::SetText(_mCoinlineBuffTxt, common("Common_Title_Fishing_Line_M") + (yards ? " +1.09yd" : " +1m"), 22);
}

// Compares each boost's counter with the player's level: counter 3 at level 10 reads "3/10Lv.".
// Both can change, so the rows must be redrawn after either does.
void ShopViewController::SetBuffSlot() {
  if (!_playerVm) return;
  const int level = _playerVm->GetLevel();
  // The index is shared by the counter, price and icon arrays, so their order must match the one
  // BoostCounter uses.
  for (std::size_t i = 0; i < ShopGoods::kBoosts; ++i) {
    const std::uint32_t counter = ShopGoods::BoostCounter(*_playerVm, i);
    W::SetText(m_pBoostCounterLabels[i], std::to_string(counter) + "/" + std::to_string(level) + "Lv.", 22);
    const bool max = ShopGoods::BoostShowsMax(counter, level);
    // The price depends on the current counter, so buying a boost can change the next price. At
    // the maximum, the word replaces the price and the currency icon is hidden with it.
    W::SetText(m_pBoostPriceLabels[i], max ? std::string("MAX") : std::to_string(ShopGoods::BoostPrice(counter)), 32);
    W::SetShown(m_pBoostPriceIcons[i], !max);
  }
}
