/*
 * Carries an ad from request to reward. The pending reward is held as raised flags, nearly all in
 * DataManager; Combine_Show starts the video, and its end is settled by testing those flags in a
 * fixed order, so that order decides what is paid. Combine_Init has to run first, as it fetches
 * the player model the grants write to and gives the app timers their callbacks. The rewarded
 * event itself only sets isAdRewarded; SettlePendingVideo later pays the reward or drops the
 * request. Banners and interstitials go through AdMob_Show and leave the reward flags alone.
 */
#include "platform/ZRADCombine.h"

#include <string>
#include <utility>

#include "data/DataManager.h"
#include "data/tables/BF_Table.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/StringFormat.h"
#include "lobby/PopupUiViewController.h"
#include "model/PlayerViewModel.h"
#include "model/UnbiasedDateTime.h"
#include "platform/AdmobManager.h"
#include "platform/ZRPlatform.h"

namespace {

using BaseFrame::BF_Localization;
using BaseFrame::BF_PopupManager;
using BaseFrame::FlowNavigationHelper;
using BaseFrame::ePageUi;

constexpr int kInterstitialLevel = 3;        // interstitials only from this player level
constexpr std::uint32_t kShopCoolDown = 10;  // seconds every shop kind waits after its reward
constexpr std::uint16_t kFreeCoinSeconds = 600;
constexpr int kBoatQuestType = 9;
// These minutes only fill the popup text; the grants below switch the effects on by flag and start
// no timer with them.
constexpr int kLureMinutes = 30;
constexpr int kTurtleMinutes = 5;
constexpr int kLevelUpSelectLevel = 3;
constexpr int kPackagePopupLevel = 5;
constexpr std::uint16_t kLevelUpSelectKind = 3;
// The same table row as the shop's M-coin offer, so a change to that row's amount alters both
// rewards.
constexpr int kRandomMcoinRow = 6;

std::string PopupText(const std::string& key) { return BF_Localization::Instance().GetTextPopup(key); }
std::string CommonText(const std::string& key) { return BF_Localization::Instance().GetTextCommon(key); }
int Amount(int row) { return BF_Table::Instance().GetTblAdshop(row).nItem_Amounts; }
void PlayCoin() { BaseFrame::BF_Sound::Instance().PlayEffect(BaseFrame::eSound::FX_UI_Coin); }

// One rewarded offer of the shop: its flag, table row, cool-down, grant and the notice's part in
// brackets (empty: no notice).
struct ShopAdKind {
  // Points at the DataManager flag itself, so clearing it through the table clears the pending
  // request.
  bool* flag;
  int row;
  eAdCoolDown kind;
  // A plain function pointer, so the lambdas cannot capture; the player, hooks and amount have to
  // come in as arguments.
  void (*grant)(PlayerViewModel&, const ZRADCombineHooks&, int amount);
  std::string (*notice)(int amount);
};

// In the order the rewards are tested.
const ShopAdKind kShopKinds[] = {
    {&DataManager::isAdShopCoin, 1, eAdCoolDown::Coin,
     [](PlayerViewModel& p, const ZRADCombineHooks&, int amount) {
       p.AddCoin(amount);
       p.SaveCoin();
     },
     [](int amount) { return StringFormat::Format(CommonText("Common_Title_Coin_M_2"), amount); }},
    {&DataManager::isAdShopNeedle, 2, eAdCoolDown::Needle,
     [](PlayerViewModel& p, const ZRADCombineHooks&, int amount) {
       if (BF_PopupManager::ActivePopup()) {
         BF_PopupManager::OnTutorial(false, 0);
         FlowNavigationHelper::BackKey();
       }
       p.AddNeedle(amount);
       p.SaveNeedle();
     },
     [](int) { return CommonText("Common_Title_Hook_M"); }},
    {&DataManager::isAdShopFeed, 7, eAdCoolDown::Feed,
     [](PlayerViewModel&, const ZRADCombineHooks& hooks, int amount) {
       // Feed goes to the hook rather than to the player model, which is why this grant saves
       // nothing here.
       if (hooks.addFishFood) hooks.addFishFood(amount);
     },
     [](int amount) {
       // The empty string away from the shop page suppresses both the notice and the coin sound in
       // GrantShopKind.
       if (!FlowNavigationHelper::IsForegroundPage(ePageUi::Shop_Ui)) return std::string();
       return CommonText("Common_Title_Feed_M") + " " + std::to_string(amount);
     }},
    {&DataManager::isAdShopMcoin, 6, eAdCoolDown::Mcoin,
     [](PlayerViewModel& p, const ZRADCombineHooks&, int amount) {
       p.AddMCoin(amount);
       p.SaveMCoin();
     },
     [](int amount) { return StringFormat::Format(CommonText("Common_Title_M_Coin_M"), amount); }},
    {&DataManager::isAdShopStimeCapsule, 3, eAdCoolDown::StimeCapsule,
     [](PlayerViewModel& p, const ZRADCombineHooks&, int amount) {
       p.AddCapsuleItemSTime(static_cast<std::uint32_t>(amount));
       p.SaveCapsuleItemSTime();
     },
     [](int) { return CommonText("Common_Title_S_Time_Capsule_M"); }},
    {&DataManager::isAdShopXpCapsule, 4, eAdCoolDown::XpCapsule,
     [](PlayerViewModel& p, const ZRADCombineHooks&, int amount) {
       p.AddCapsuleItemXP(static_cast<std::uint32_t>(amount));
       p.SaveCapsuleItemXP();
     },
     [](int) { return CommonText("Common_Title_XP_Capsule_M"); }},
    {&DataManager::isAdShopCoinCapsule, 5, eAdCoolDown::CoinCapsule,
     [](PlayerViewModel& p, const ZRADCombineHooks&, int amount) {
       p.AddCapsuleItemCoin(static_cast<std::uint32_t>(amount));
       p.SaveCapsuleItemCoin();
     },
     [](int) { return CommonText("Common_Title_Coin_Capsule_M"); }},
};

bool AnyShopKind() {
  for (const ShopAdKind& shop : kShopKinds)
    if (*shop.flag) return true;
  return false;
}

// Records the wait both as a length and as an end time: at 12:00:00 the stored end is 12:00:10.
// Both are set before the saves so that the saved state includes them.
void StartCoolDown(PlayerViewModel& player, eAdCoolDown kind) {
  player.SetAdCount(kind, 1);
  player.SetAdTime(kind, kShopCoolDown);
  player.SetAdEndTimestamp(kind, UnbiasedDateTime::Now().AddSeconds(kShopCoolDown));
  player.SaveAdTime(kind);
  player.SaveAdCount(kind);
}

// "Time left : 30 minutes", with the minutes format of the common texts.
std::string MinutesLeft(int minutes) {
  return CommonText("Common_Title_Time_Left_M") + " : " +
         StringFormat::Format(CommonText("Common_Title_Minute_S"), minutes);
}

}  // namespace

void ZRADCombine::Combine_Init() {
  NX::AdmobManager::Instance().initAdmob();
  _playerVM = BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>();
  _playerVM->Load_AdViewCount();
  BaseFrame::BF_AppTimerHooks& app = BaseFrame::BF_App::Instance().timers().hooks;
  // The callbacks capture this, so the object must outlive their use by the app timers.
  app.hideBandBannerIfShown = [this] { HideBandIfShown(); };
  app.completePendingAd = [this] { SettlePendingVideo(); };
  app.clearBannerFlags = [this] { ClearBannerFlags(); };
}

void ZRADCombine::Combine_Show(AD_TYPE _Type, ADMOB_TYPE _AdmobType, bool _Enable) {
  if (_Type == AD_TYPE::BANNER) {
    AdMob_Show(_AdmobType, _Enable);
    return;
  }
  // A request made while a video is pending is dropped before it is reported or touches a flag.
  if (DataManager::isADView) return;  // one video at a time
  ReportVideoRequest();
  // Raised before the video is started, because a start that fails runs Combine_Show_Fail at once
  // and lowers isADView again. Raised afterwards, it would stay up and block later videos.
  DataManager::isADView = true;
  DataManager::ADStart = true;
  ShowRewardBasedVideo();
}

// What the analytics hear of a video request, by the first raised kind; the secret reward
// reports nothing, and the boat and turtle videos both report the boat.
void ZRADCombine::ReportVideoRequest() const {
  ZRPlatform& platform = ZRPlatform::Instance();
  if (DataManager::ADRetry) {
    platform.AnalyticsLogScreen("ADRetry_Show");
    return;
  }
  if (DataManager::ADGift) {
    platform.AnalyticsLogScreen("ADGift_Show");
    return;
  }
  const std::pair<const bool*, const char*> contents[] = {
      {&DataManager::isAdShopCoin, "AdShop_Coin"},
      {&DataManager::isAdShopNeedle, "AdShop_Needle"},
      {&DataManager::isAdShopFeed, "AdShop_Feed"},
      {&DataManager::isAdShopStimeCapsule, "AdShop_STimeCapsule"},
      {&DataManager::isAdShopXpCapsule, "AdShop_XpCapsule"},
      {&DataManager::isAdShopCoinCapsule, "Adshop_CoinCapsule"},
      {&DataManager::isAdShopMcoin, "AdShop_MCoin"},
      {&DataManager::isCoinAdButtonClick, "AdLevelUp_Reward"},
      {&DataManager::isAdRandomMcoin, "AdRandomMCoin"},
  };
  // The first raised flag in list order is reported and the rest are ignored, so one request sends
  // at most one event.
  for (const auto& [flag, content] : contents) {
    if (!*flag) continue;
    platform.FBAppEvent_Contents(content);
    return;
  }
  if (DataManager::isAdSecret) return;
  // What is left falls through to the boat event, unless the aquarium slot video was asked for.
  platform.FBAppEvent_Contents(AuaVideoShow ? "AdUnlcok_AquaSlot" : "AdBoat_Show");
}

void ZRADCombine::AdMob_Show(ADMOB_TYPE _Type, bool _Enable) {
  switch (_Type) {
    case ADMOB_TYPE::BAND: AdMob_Band(_Enable); break;
    case ADMOB_TYPE::MIDDLE: AdMob_Midle(_Enable); break;
    // An interstitial has no off state here, so _Enable plays no part.
    case ADMOB_TYPE::FULL: ShowInterstitialAd(); break;
  }
}

void ZRADCombine::AdMob_Band(bool _Enable) {
  // Remembered so that HideBandIfShown acts only while the band is up.
  m_isShowBandBanner = _Enable;
  NX::AdmobManager::Instance().bannerOnlyView(_Enable);
}

void ZRADCombine::AdMob_Midle(bool _Enable) {
  m_isShowMiddleBanner = _Enable;
  NX::AdmobManager::Instance().middleOnlyView(_Enable);
}

void ZRADCombine::ShowInterstitialAd() {
  // Level 2 gets no interstitial and level 3 does. Before Combine_Init there is no player, and
  // nothing is shown either.
  if (!_playerVM || _playerVM->GetLevel() < kInterstitialLevel) return;
  NX::AdmobManager::Instance().fullOnlyView();
  m_isShowFullBanner = true;
}

void ZRADCombine::ShowRewardBasedVideo() {
  // A refused start is handled as a failure straight away, so the pending kind does not linger
  // until the next request.
  if (!NX::AdmobManager::Instance().showRewardAd()) Combine_Show_Fail();
}

// Pays one kind per video: the first raised one in this chain wins. GrantShopKind does its paying
// inside the condition, so its branch has no body.
void ZRADCombine::Combine_Reward_Complete() {
  DataManager::isADView = false;
  DataManager::ADStart = false;
  m_isShowFullBanner = false;
  if (DataManager::ADRetry) {
    DataManager::ADRetry = false;
    DataManager::ADRetry_complete = true;
  } else if (AuaVideoShow) {
    DataManager::g_AquaSlotCheck = true;
    AuaVideoShow = false;
  } else if (DataManager::ADGift) {
    GrantFreeCoin();
  } else if (GrantShopKind()) {
  } else if (DataManager::isAdRandomMcoin) {
    GrantRandomMcoin();
  } else if (DataManager::isAdSecret) {
    DataManager::isAdSecret = false;
    BF_PopupManager::OpenSecretRewradAd();
  } else if (DataManager::isCoinAdButtonClick) {
    GrantLevelUpCoins();
  } else if (DataManager::isAdBoat) {
    GrantAdBoat();
  } else if (DataManager::isAdTurtle) {
    GrantAdTurtle();
  }
  if (_playerVM) _playerVM->Save_AdViewCount();
  // Lowered once the reward is handled; left raised, it would make the next SettlePendingVideo pay
  // again.
  DataManager::isAdRewarded = false;
}

void ZRADCombine::GrantFreeCoin() {
  if (_playerVM) {
    // The free-coin wait is kept as 600 seconds and as the matching end time, and the two must be
    // set together.
    _playerVM->PlayerBundle->AdGroup.m_wFreeCoinTime = kFreeCoinSeconds;
    _playerVM->PlayerBundle->TimeCheatGroup.m_fFreeCoinEndTimestamp = UnbiasedDateTime::Now().AddSeconds(kFreeCoinSeconds);
    _playerVM->SaveFreeCoinTime();
  }
  // The request turns into its completed flag even when there is no player to record the wait on.
  DataManager::ADGift = false;
  DataManager::ADGift_complete = true;
}

// Walks the table to the first raised flag, pays it and returns true. False means no shop kind was
// pending, and lets the caller go on testing the other kinds.
bool ZRADCombine::GrantShopKind() {
  for (const ShopAdKind& shop : kShopKinds) {
    if (!*shop.flag) continue;
    const int amount = Amount(shop.row);
    if (_playerVM) shop.grant(*_playerVM, hooks, amount);
    // The notice is built after the grant, and its text can depend on the page in front, so a
    // grant that changes pages affects it.
    if (const std::string part = shop.notice(amount); !part.empty()) {
      BF_PopupManager::OpenNoticePopup(PopupText("Popup_81") + " (" + part + ")");
      PlayCoin();
    }
    if (_playerVM) StartCoolDown(*_playerVM, shop.kind);
    const bool feed = shop.kind == eAdCoolDown::Feed;
    // The feed label is refreshed only while the shop page exists; the other kinds call the hook
    // wherever they were paid.
    if (hooks.refreshShopAdLabel && (!feed || FlowNavigationHelper::HasPage(ePageUi::Shop_Ui)))
      hooks.refreshShopAdLabel(shop.kind);
    if (feed && hooks.showAquariumFeedStock && FlowNavigationHelper::HasPage(ePageUi::Aqua_Ui))
      hooks.showAquariumFeedStock();
    *shop.flag = false;
    return true;
  }
  return false;
}

// Uses the shop's M-coin amount but starts no shop cool-down.
void ZRADCombine::GrantRandomMcoin() {
  if (hooks.delayResultButtons) hooks.delayResultButtons(false);
  const int amount = Amount(kRandomMcoinRow);
  if (_playerVM) {
    _playerVM->AddMCoin(amount);
    _playerVM->SaveMCoin();
  }
  DataManager::isAdRandomMcoin = false;
  BF_PopupManager::OpenNoticePopup(StringFormat::Format(CommonText("Common_Title_M_Coin_M"), amount) +
                                   PopupText("Popup_81"));
  PlayCoin();
}

// Pays the level-up bonus from g_AdBonusCoin, not from the shop table, and tops up the needles as
// well.
void ZRADCombine::GrantLevelUpCoins() {
  BF_PopupManager::OnTutorial(false, 0);
  FlowNavigationHelper::BackKey();
  if (_playerVM) {
    _playerVM->AddCoin(static_cast<int>(DataManager::g_AdBonusCoin));
    _playerVM->SaveCoin();
    _playerVM->levelUpRewardCoin = 0;  // paid, doubled: the next level-up card starts from nothing
    // Only raises the stock: with a maximum of 20, 7 needles become 20, while 25 stay 25 instead
    // of being cut down.
    if (_playerVM->GetNeedle() < _playerVM->GetMaxNeedle()) {
      _playerVM->SetNeedle(_playerVM->GetMaxNeedle());
      _playerVM->SaveNeedle();
    }
    if (_playerVM->GetLevel() >= kPackagePopupLevel) _playerVM->SetPackagePopupCount(0);
  }
  // Exactly level 3 gets the selection popup in place of the coin notice; levels 2 and 4 get the
  // notice, as does a missing player.
  if (_playerVM && _playerVM->GetLevel() == kLevelUpSelectLevel) {
    if (PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup())
      popup->uiBaseSelectPopup(PopupText("Popup_13"), kLevelUpSelectKind);
  } else {
    BF_PopupManager::OpenNoticePopup(
        StringFormat::Format(CommonText("Common_Title_Coin_M_2"), DataManager::g_AdBonusCoin) + PopupText("Popup_81"));
  }
  DataManager::isCoinAdButtonClick = false;
}

// Raises the effect flag and counts the quest before the popup, so both happen even when no popup
// hook is set.
void ZRADCombine::GrantAdBoat() {
  DataManager::ADLureEffect = true;
  if (hooks.questCountUp) hooks.questCountUp(kBoatQuestType, 0);
  if (hooks.openLobbyTextPopup)
    hooks.openLobbyTextPopup(CommonText("Common_Title_Striking_Damage_M") + " +50%", MinutesLeft(kLureMinutes), 0, true);
  DataManager::isAdBoat = false;
}

void ZRADCombine::GrantAdTurtle() {
  DataManager::ADTurtleEffect = true;
  if (hooks.openLobbyTextPopup)
    hooks.openLobbyTextPopup(CommonText("Common_Title_Unlimited_Hook_M"), MinutesLeft(kTurtleMinutes), 0, true);
  DataManager::isAdTurtle = false;
}

// A video that ended without a reward drops its pending kind. True when that kind came from
// the fishing screens (boat, turtle, random M-coin, secret) or none was raised.
bool ZRADCombine::DropPendingKind() {
  DataManager::isADView = false;
  // Counts both closed and failed videos, since both paths come through here.
  ++DataManager::ADFailCount;
  // Shop and gift requests are cleared together and return early, so the fishing flags further
  // down are not touched.
  if (DataManager::ADGift || AnyShopKind()) {
    DataManager::ADGift = false;
    for (const ShopAdKind& shop : kShopKinds) *shop.flag = false;
    return false;
  }
  if (AuaVideoShow) {
    AuaVideoShow = false;
    return false;
  }
  if (DataManager::isCoinAdButtonClick) {
    DataManager::isCoinAdButtonClick = false;
    return false;
  }
  // The four are lowered without a test, which also covers the case where none was raised; the
  // caller then still gets true.
  DataManager::isAdBoat = false;
  DataManager::isAdTurtle = false;
  DataManager::isAdRandomMcoin = false;
  DataManager::isAdSecret = false;
  return true;
}

// Runs the fishing screens' hooks only when the dropped kind may have come from there; a shop,
// gift, aquarium slot or level-up video ends without them.
void ZRADCombine::Combine_Show_Close() {
  if (!DropPendingKind()) return;
  if (hooks.clearFightRandomAds) hooks.clearFightRandomAds();
  if (hooks.delayResultButtons) hooks.delayResultButtons(false);
}

// Reached when a video cannot be started; unlike a close, it tells the player with a notice.
void ZRADCombine::Combine_Show_Fail() {
  DropPendingKind();
  BF_PopupManager::OpenNoticePopup(PopupText("Popup_56"));
}

// Lowers the view state directly instead of going through DropPendingKind, so a skip does not add
// to ADFailCount.
void ZRADCombine::Combine_Skip_Video() {
  AuaVideoShow = false;
  DataManager::isADView = false;
  DataManager::ADStart = false;
  m_isShowFullBanner = false;
}

// Only marks the reward as earned; paying waits until the app timers call completePendingAd.
void ZRADCombine::HandleRewardBasedVideoRewarded() { DataManager::isAdRewarded = true; }

void ZRADCombine::HideBandIfShown() {
  // Going through Combine_Show lowers the remembered flag along with the banner, so a second call
  // does nothing.
  if (m_isShowBandBanner) Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::BAND, false);
}

void ZRADCombine::SettlePendingVideo() {
  // The reward has to be tested first: isADView is still raised after a rewarded video, and
  // testing that first would drop the earned reward as a plain close.
  if (DataManager::isAdRewarded) {
    Combine_Reward_Complete();
  } else if (DataManager::isADView) {
    Combine_Show_Close();
  }
}

// Resets only the remembered state and sends nothing to the ad manager; HideBandIfShown does
// nothing after this until a band is shown again.
void ZRADCombine::ClearBannerFlags() {
  m_isShowMiddleBanner = false;
  m_isShowFullBanner = false;
  m_isShowBandBanner = false;
}
