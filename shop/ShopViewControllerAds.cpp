// The ad-reward panel: seven rewarded videos, each resting for a cool-down after its reward, and
// the free-coin entry of the coin list.
#include <string>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/reactive/Observables.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/BF_Util.h"
#include "frame/util/StringFormat.h"
#include "model/Narrow.h"
#include "model/PlayerViewModel.h"
#include "model/UnbiasedDateTime.h"
#include "platform/ZRADCombine.h"
#include "platform/ZRADs.h"
#include "platform/ZRPlatform.h"
#include "platform/ZRTimeServer.h"
#include "shop/ShopAdCoolDown.h"
#include "shop/ShopViewController.h"
#include "shop/ShopWidgets.h"

using BaseFrame::BF_PopupManager;

using W = ShopWidgets;

namespace {

// Turns a button press into a rewarded video and keeps each offer's cool-down current on screen. A
// press raises the kind's DataManager flag and then asks for the video; a failed video clears the
// flags again. One-second timers recompute the remaining time from a stored end timestamp, save it
// and redraw the button from it. The free-coin entry follows the same compute-then-draw split with
// its own fields. A new kind needs a case in this lookup, because the press and the failure path
// write through the returned pointer.
bool* KindFlag(eAdCoolDown kind) {
  switch (kind) {
    case eAdCoolDown::Coin: return &DataManager::isAdShopCoin;
    case eAdCoolDown::Needle: return &DataManager::isAdShopNeedle;
    case eAdCoolDown::Feed: return &DataManager::isAdShopFeed;
    case eAdCoolDown::StimeCapsule: return &DataManager::isAdShopStimeCapsule;
    case eAdCoolDown::XpCapsule: return &DataManager::isAdShopXpCapsule;
    case eAdCoolDown::CoinCapsule: return &DataManager::isAdShopCoinCapsule;
    case eAdCoolDown::Mcoin: return &DataManager::isAdShopMcoin;
  }
  return nullptr;
}

std::string Popup(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextPopup(key); }

constexpr int kLabelSize = 30;

bool PanelVisible(const eng::Ref<eng::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

}  // namespace

void ShopViewController::Start() { StartAdTimers(); }

void ShopViewController::Update() {
  // The flag works as a one-shot: it is cleared below, so each raise logs the screen once and not
  // on every frame.
  if (!DataManager::ADGift_complete) return;
  ZRPlatform::Instance().AnalyticsLogScreen("ADGift");
  DataManager::ADGift_complete = false;
}

void ShopViewController::Shop_IM_Ad_BtnAction(eAdCoolDown kind) {
  BaseFrame::BF_Sound::Instance().PlayEffect(BaseFrame::eSound::FX_UI_Button);
  // An offline press ends here, before the flag is raised, so no kind is left marked as waiting
  // for a video.
  if (!BaseFrame::BF_Util::CheckConnectNetwork(false)) return BF_PopupManager::OpenNoticePopup(Popup("Popup_9"));
  *KindFlag(kind) = true;
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::VIDEO, ADMOB_TYPE::FULL, true);
}

// Draws only from the time the view model already holds; SetAdTime is what brings that time up to
// date.
void ShopViewController::SetAdTimeText(eAdCoolDown kind) {
  if (!_playerVm) return;
  const ShopAdCoolDown::Look look = ShopAdCoolDown::LookOf(_playerVm->GetAdTime(kind));
  AdOffer& offer = Offer(kind);
  W::SetText(offer.coolTime, look.text, kLabelSize);
  if (eng::Button* button = offer.button.get()) {
    button->SetEnabled(look.enabled);
    // A resting offer looks disabled, not only refuses the finger.
    if (auto* face = button->gameObject()->GetComponent<eng::Image>())
      face->SetSprite(eng::Graphics::GetSprite(look.enabled ? "button_confirm" : "button_disabled"));
  }
  // The reward image and the clock icon are opposites, so one look decides both.
  W::SetShown(offer.image, look.enabled);
  W::SetShown(offer.timeIcon, !look.enabled);
}

// Needs _playerVm to be set; the timer tick checks it before calling.
void ShopViewController::SetAdTime(eAdCoolDown kind) {
  PlayerViewModel& player = *_playerVm;
  // Derived from the absolute end time and not counted down, so ticks skipped while the panel was
  // hidden cost no accuracy.
  const double remaining = player.CalculateRemainingTimeStamp(player.GetAdEndTimestamp(kind));
  if (remaining <= 0) {
    player.SetAdTime(kind, 0);
    // The view count returns to zero only when the cool-down has run out, which opens a new round
    // of views.
    player.SetAdCount(kind, 0);
    player.SaveAdCount(kind);
  } else {
    player.SetAdTime(kind, Narrow::Seconds<std::uint32_t>(remaining));
  }
  // Must follow the SetAdTime calls on the view model, since the drawing reads the time back from
  // there.
  SetAdTimeText(kind);
  player.SaveAdTime(kind);
}

void ShopViewController::StartAdTimers() {
  for (eAdCoolDown kind : kAdCoolDowns) {
    _adTimers.Add(eng::Observables::Interval(1.0f).Subscribe([this, kind](long) {
      // Activity is tested in the whole hierarchy, so a hidden parent also pauses the work while
      // the interval keeps running.
      if (!_playerVm || !PanelVisible(m_pAdBuffSlot)) return;
      const std::uint32_t limit = BF_Table::Instance().GetTblAdshop(ShopAdCoolDown::TableRow(kind)).nAd_View_Max_Counts;
      if (ShopAdCoolDown::TickRuns(_playerVm->GetAdTime(kind), _playerVm->GetAdCount(kind), limit)) SetAdTime(kind);
    }));
  }
}

// Unlike the drawing, the loads use _playerVm unchecked, so the player model must be set first.
void ShopViewController::ReloadAdCounts() {
  for (eAdCoolDown kind : kAdCoolDowns) _playerVm->LoadAdCount(kind);
  for (eAdCoolDown kind : kAdCoolDowns) SetAdTimeText(kind);
}

// The amounts are literals, not table values: 900 and the coin word give "900 <word>". A changed
// reward needs its text changed here too.
void ShopViewController::WriteAdLabels() {
  const std::string coins = ShopWidgets::Common("Common_Title_Coin_M_1");
  W::SetText(_adCoinTitleTxt, StringFormat::Format("{0} {1}", 900, coins), kLabelSize);
  W::SetText(_adNeedle_counter_Label, "x3", kLabelSize);
  W::SetText(_adStkCapsule_counter_Label, "x2", kLabelSize);
  W::SetText(_adXpCapsule_counter_Label, "x2", kLabelSize);
  W::SetText(_adCoinCapsule_counter_Label, "x2", kLabelSize);
  W::SetText(_adMcoinTitleTxt, StringFormat::Format(ShopWidgets::Common("Common_Title_M_Coin_M"), 2), kLabelSize);
}

void ShopViewController::SetFreeCoinTime() {
  if (!_playerVm) return;
  const std::uint16_t t = _playerVm->PlayerBundle->AdGroup.m_wFreeCoinTime;
  const ShopAdCoolDown::Look look = ShopAdCoolDown::LookOf(t);
  // A ready entry shows the localized caption in place of the look's own text; a resting one shows
  // that text.
  W::SetText(m_pUILabelFreeCoin, look.enabled ? ShopWidgets::Common("Common_Title_Ad_Shop_M") : look.text, kLabelSize);
  if (eng::Button* button = m_pUIButtonFreeCoin.get()) {
    button->SetEnabled(look.enabled);
    if (auto* face = button->gameObject()->GetComponent<eng::Image>())
      face->color = look.enabled ? eng::Color::white() : ShopWidgets::kRestingTint;
  }
  W::SetShown(m_pFreeCoinTimeIcon, !look.enabled);
}

// Reloads the stored time first, so without server time the loaded value stands and is still
// drawn.
void ShopViewController::SetFreeCoinAfterTime() {
  PlayerViewModel& player = *_playerVm;
  player.LoadFreeCoinTime();
  player.PlayerBundle->SaveDataGroup.m_szNowDate = player.LoadFreeCoinNowDate();
  if (ZRTimeServer::m_isGetTimeServer == 1) {
    // Positive once the end has passed. At 40 seconds before the end it is -40, and 40 is stored;
    // at the end or later, 0 is stored. The 16-bit field holds at most 65535 seconds, a little
    // over 18 hours.
    const double since = UnbiasedDateTime::SecondsBetween(player.PlayerBundle->TimeCheatGroup.m_fFreeCoinEndTimestamp,
                                                          UnbiasedDateTime::Now());
    player.PlayerBundle->AdGroup.m_wFreeCoinTime = since >= 0 ? 0 : Narrow::Seconds<std::uint16_t>(-since);
    player.SaveFreeCoinTime();
  }
  SetFreeCoinTime();
}

void ShopViewController::ShopADFail() {
  DataManager::ADGift = false;
  // No kind is passed in, so the flags of all listed kinds are dropped, not just the pressed
  // one's.
  for (eAdCoolDown kind : kAdCoolDowns) *KindFlag(kind) = false;
  BF_PopupManager::OpenNoticePopup(Popup("Popup_56"));
}
