// The lobby's capsule switches, effect and buff information, ad offers, secret fishing, the
// five-fish chest and the two outside links.
#include <cmath>
#include <string>

#include "collection/aquarium/AquaSlotManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/define/DefineSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "fishing/FightingViewModel.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/navigation/eGameScene.h"
#include "frame/util/BF_Util.h"
#include "frame/util/StringFormat.h"
#include "lobby/PopupUiViewController.h"
#include "lobby/ReadyViewController.h"
#include "lobby/ReadyViewParts.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "model/UnbiasedDateTime.h"
#include "platform/MoreManager.h"
#include "platform/ZRADs.h"
#include "platform/ZRPlatform.h"

using BaseFrame::BF_Localization;
using BaseFrame::BF_PopupManager;
using ReadyViewParts::IsShown;
using ReadyViewParts::OnClick;
using ReadyViewParts::SetShown;

namespace {

// Turns lobby taps into redraws, text popups, questions and changes to the player's data. The
// chest and secret fishing form one path: RewardBtnAction takes the five fish, counts the claim
// and makes a draw, then either OpenSecretWindow starts a timed window or PaySmallPrize pays coins
// or fish food. SecretBtnAction is the way into the secret scene. SetCapsuleUI is the one redraw
// of the three capsule switches, while the small getters and setters below it touch a single
// widget. Lasting state sits in the player view model, and the handlers that read it leave early
// while it is not set.
constexpr int kRewardFish = 5;
constexpr int kSecretWindowSeconds = 600;
constexpr int kQuestFiveFishReward = 4;
constexpr int kQuestSecretOpened = 6;
constexpr int kOpeningChancePerClaim = 30;  // out of 90
constexpr double kYardsPerMetre = 1.093613;

std::string Common(const char* key) { return BF_Localization::Instance().GetTextCommon(key); }
std::string Popup(const char* key) { return BF_Localization::Instance().GetTextPopup(key); }

// Off image enabled while the capsule is switched off or none is left; the effect only while it is on.
void DrawCapsule(const eng::Ref<eng::Image>& off, const eng::Ref<eng::Text>& amount, const eng::Ref<eng::GameObject>& effect,
                 bool on, std::uint32_t count) {
  // An empty stock counts as off even when the switch is on, so on with 0 left draws the off image
  // and hides the effect, while on with 3 left does the reverse.
  const bool offShown = !on || count == 0;
  if (eng::Image* image = off.get()) image->SetEnabled(offShown);
  if (eng::Text* label = amount.get()) label->text = std::to_string(count);
  SetShown(effect, !offShown);
}

// A missing image answers false, the same as an image that is present but disabled.
bool OffImageActive(const eng::Ref<eng::Image>& off) { return off && off->enabled(); }

void SetOffImageActive(const eng::Ref<eng::Image>& off, bool value) {
  if (eng::Image* image = off.get()) image->SetEnabled(value);
}

void SetLabel(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (eng::Text* t = label.get()) t->text = text;
}

// The type is handed on to the popup together with the text. When no popup can be spawned, the
// question is dropped without a notice.
void OpenQuestion(const char* key, std::uint16_t type) {
  if (PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup()) popup->uiBaseSelectPopup(Popup(key), type);
}

void ShowFullScreenAd() {
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::FULL, true);
}

}  // namespace

void ReadyViewController::BindBoostButtons() {
  OnClick(_rewardBtn, [this] { RewardBtnAction(); });
  OnClick(_moreGameBtn, [this] { MoreGameBtnAction(); });
  OnClick(_goVondraBtn, [this] { GoVondraBtnAction(); });
  OnClick(_secretBtn, [this] { SecretBtnAction(); });
  // The list holds addresses because an initializer list would otherwise copy the refs. Both
  // widgets of an offer lead to the same handler.
  for (const auto* offer : {&_adBoatBtn, &_adBoatBannerBtn}) OnClick(*offer, [this] { AdBoatBtnAction(); });
  for (const auto* offer : {&_adTurtleBtn, &_adTurtleBannerBtn}) OnClick(*offer, [this] { AdTurtleBtnAction(); });
  for (const auto* info : {&_AdBuffIcon, &_lureBuffBtn}) OnClick(*info, [this] { LureBuffBtnAction(); });
  OnClick(_AdTurtleBuffIcon, [this] { TurtleBuffBtnAction(); });
  // The four icons share one handler: the text depends on the player's current buff type, not on
  // the icon tapped.
  for (const auto& icon : m_BuffIconList) OnClick(icon, [this] { BuffIconBtnAction(); });
}

// Works through the three capsules in the same order of steps: clear the switch when the stock is
// 0, call the save, then draw. Clearing must come first, so that the save and the drawing both see
// a used-up capsule as off. Call it again after any change of a count or switch, since the widgets
// do not follow the model by themselves.
void ReadyViewController::SetCapsuleUI() {
  PlayerViewModel* player = Player();
  if (!player) return;
  if (player->GetStkTimeCapsuleCount() == 0) player->SetShowStkTimeCapsule(false);
  player->SaveCapsuleItemSTime();
  DrawCapsule(_stkBuffOffImg, _stkBuffAmountTxt, _StkBuffEffect, player->GetShowStkTimeCapsule(),
              player->GetStkTimeCapsuleCount());
  if (player->GetXpCapsuleCount() == 0) player->SetShowXpCapsule(false);
  player->SaveCapsuleItemXP();
  DrawCapsule(_xpBuffOffImg, _xpBuffAmountTxt, _XpBuffEffect, player->GetShowXpCapsule(), player->GetXpCapsuleCount());
  if (player->GetCoinCapsuleCount() == 0) player->SetShowCoinCapsule(false);
  player->SaveCapsuleItemCoin();
  DrawCapsule(_coinBuffOffImg, _coinBuffAmountTxt, _CoinBuffEffect, player->GetShowCoinCapsule(),
              player->GetCoinCapsuleCount());
}

bool ReadyViewController::GetStkBuffOffImgActive() const { return OffImageActive(_stkBuffOffImg); }
bool ReadyViewController::GetXpBuffOffImgActive() const { return OffImageActive(_xpBuffOffImg); }
bool ReadyViewController::GetCoinBuffOffImgActive() const { return OffImageActive(_coinBuffOffImg); }
void ReadyViewController::SetStkBuffOffImgActive(bool value) { SetOffImageActive(_stkBuffOffImg, value); }
void ReadyViewController::SetXpBuffOffImgActive(bool value) { SetOffImageActive(_xpBuffOffImg, value); }
void ReadyViewController::SetCoinBuffOffImgActive(bool value) { SetOffImageActive(_coinBuffOffImg, value); }
void ReadyViewController::SetStkBuffAmountTxt(const std::string& text) { SetLabel(_stkBuffAmountTxt, text); }
void ReadyViewController::SetXpBuffAmountTxt(const std::string& text) { SetLabel(_xpBuffAmountTxt, text); }
void ReadyViewController::SetCoinBuffAmountTxt(const std::string& text) { SetLabel(_coinBuffAmountTxt, text); }

// Needs the player model to be set; BuffIconBtnAction checks that before calling. A buff type
// without a case gives an empty text.
std::string ReadyViewController::SpecialBuffMessage() const {
  PlayerViewModel& player = *Player();
  switch (player.GetSpecialBuffType()) {
    case SpecialBuff::FreeNeedle: return Common("Common_Title_Unlimited_Hook_M");
    case SpecialBuff::Rod: return Common("Common_Title_Attack_M") + " +200";
    case SpecialBuff::Reel: return Common("Common_Title_Rolling_Reel_Speed_M") + " 10%";
    case SpecialBuff::Line: {
      // The stored length is in metres and the cast drops the fraction of a yard: 100 m becomes
      // 109.36 and reads "+109yd".
      const int metres = player.GetSpecialBuffItem(static_cast<int>(SpecialBuff::Line));
      const std::string length = player.GetUSAUnit()
                                     ? std::to_string(static_cast<int>(metres * kYardsPerMetre)) + "yd"
                                     : std::to_string(metres) + "m";
      return Common("Common_Title_Fishing_Line_M") + " +" + length;
    }
    default: return {};
  }
}

void ReadyViewController::BuffIconBtnAction() {
  if (!Player()) return;
  OpenTextPopup(SpecialBuffMessage(), "", 0, true);
}

// Whole minutes, rounded down: 185 s gives 3, 119 s gives 1, and 59 s gives 0, which selects the
// below-a-minute text instead of a zero.
std::string ReadyViewController::TimeLeftLine(int seconds) {
  const int minutes = seconds / 60;
  return Common("Common_Title_Time_Left_M") + " : " +
         (minutes < 1 ? Common("Common_Below_1_Minute") : StringFormat::Format(Common("Common_Title_Minute_S"), minutes));
}

void ReadyViewController::LureBuffBtnAction() {
  // The icon may still be tapped when no effect is running; without this test the popup would
  // announce a bonus that does not apply.
  if (!_GameSystem || !_GameSystem->m_wLureEffect) return;
  OpenTextPopup(Common("Common_Title_Striking_Damage_M") + " +50%", TimeLeftLine(_GameSystem->m_wLureEffectTime), 0, true);
}

void ReadyViewController::TurtleBuffBtnAction() {
  if (!_GameSystem || !_GameSystem->m_wTurtleEffect) return;
  OpenTextPopup(Common("Common_Title_Unlimited_Hook_M"), TimeLeftLine(_GameSystem->m_wTurtleEffectTime), 0, true);
}

// Only asks the question. Nothing is granted or shown as an ad from here, and the same holds for
// the turtle offer.
void ReadyViewController::AdBoatBtnAction() { OpenQuestion("Popup_51", 8); }

void ReadyViewController::AdTurtleBtnAction() { OpenQuestion("Popup_103", 9); }

// The visible widgets decide the meaning of the tap. While the off or the open button shows, the
// tap is a request to open, handled by OpenSecretCheck; otherwise it enters secret fishing.
void ReadyViewController::SecretBtnAction() {
  PlayerViewModel* player = Player();
  if (!player || !_fightingVm) return;
  if (IsShown(_secretOffBtn) || IsShown(_secretOpenBtn)) {
    // A true result ends the tap. On false the player gets a notice chosen by level: from level 10
    // on Popup_55, below that Popup_71.
    if (_fightingVm->OpenSecretCheck()) return;
    BF_PopupManager::OpenNoticePopup(Popup(player->GetLevel() >= kSecretLevel ? "Popup_55" : "Popup_71"));
    return;
  }
  ZRPlatform::Instance().FBAppEvent_InContents("SecretFishing");
  // Called with a value, this sets the mode rather than asking for it. The mode and the two flags
  // are set before the scene change, so that they are in place when the next scene starts.
  player->IsSecretMode(true);
  _fightingVm->_flagSecretPopup = true;
  player->SetFlagRetry(false);
  BaseFrame::FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, BaseFrame::ePageUi::InGame_Ui);
}

// Relies on RewardBtnAction having checked both view models. The claim count goes back to 0 here,
// so the chance of the next window builds up from the start again.
void ReadyViewController::OpenSecretWindow() {
  PlayerViewModel& player = *Player();
  player.SetRewardClickNum(0);
  player.SetFlagOpenSecret(true);  // stored as it is set
  // The end is kept as a point in time, now plus 600 s, so ten minutes pass whether or not the
  // lobby is in front.
  player.SetSecretOpenEndTimestamp(UnbiasedDateTime::Now().AddSeconds(kSecretWindowSeconds));
  SetShown(_secretOffBtn, false);
  BF_PopupManager::OpenSecretPopup();
  QuestManager::Instance().QuestCountUp(kQuestSecretOpened, 0);
  _fightingVm->SetQuestLabel();
}

// Developer mode skips the fish requirement, leaves the fish count as it is and shows no ad; the
// draw and the prizes are the same for both.
void ReadyViewController::RewardBtnAction() {
  PlayerViewModel* player = Player();
  if (!player || !_fightingVm) return;
  const bool developer = player->IsCheetMode();
  SetShown(_secretOffBtn, true);
  SetShown(_secretOnBtn, true);
  if (developer) {
    player->AddRewardClickNum(1);
    SetLabel(_rewardTxt, std::to_string(player->GetRewardFishCount()) + "/" + std::to_string(kRewardFish));
  } else {
    // The count must be exactly five. With 3 fish the notice names the 3 and the method ends
    // before anything is counted or paid.
    if (player->GetRewardFishCount() != kRewardFish) {
      BF_PopupManager::OpenNoticePopup(StringFormat::Format(Popup("Popup_92"), player->GetRewardFishCount()));
      return;
    }
    // The claim is counted before the draw below, so the first claim already has a chance above
    // that of a count of 0.
    player->AddRewardClickNum(1);
    player->SetRewardFishCount(0);
    player->SaveRewardFishCount();
    SetLabel(_rewardTxt, "0/" + std::to_string(kRewardFish));
    SetShown(_rewardGift, false);
  }
  QuestManager::Instance().QuestCountUp(kQuestFiveFishReward, 0);
  _fightingVm->SetQuestLabel();
  // The tests run left to right, so no draw is made while a window is open or below level 10, and
  // the small prize is paid. The limit grows with each claim: after one it is 30, after two 60,
  // and after three 90, which no draw exceeds, so the third claim opens the window at the latest.
  if (!player->GetFlagOpenSecret() && player->GetLevel() >= kSecretLevel &&
      eng::Random::Range(0, 90) <= kOpeningChancePerClaim * player->GetRewardClickNum()) {
    OpenSecretWindow();
  } else {
    PaySmallPrize();
  }
  if (developer) SetShown(_rewardGift, false);
  SetShown(_rewardOff, true);
  _fightingVm->m_flagOnFullBanner = true;
  if (!developer) {
    ZRPlatform::Instance().FBAppEvent_Contents("AdMob_Get5Fish");
    ShowFullScreenAd();
  }
  // Saved last, because OpenSecretWindow may have put the count back to 0; saving before the draw
  // would store the old count.
  player->SaveRewardClickNum();
}

void ReadyViewController::PaySmallPrize() {
  PlayerViewModel& player = *Player();
  // Draws up to 49 pay coins and end the method; higher ones go on to fish food.
  if (eng::Random::Range(0, 100) <= 49) {
    const int coins = eng::Random::Range(200, 501);
    player.AddCoin(coins);
    player.SaveCoin();
    BF_PopupManager::OpenAddCoinPopup(coins);
    return;
  }
  const int draw = eng::Random::Range(0, 100);
  // A second, separate draw sets the amount: 0 to 59 gives 1, 60 to 94 gives 2, and 95 or more
  // gives 3.
  const int feed = draw < 60 ? 1 : draw < 95 ? 2 : 3;
  AquaSlotManager::Instance().AddFishFood(feed);  // saves the aquarium
  BF_PopupManager::OpenAddFishFoodPopup(feed);
}

void ReadyViewController::MoreGameBtnAction() {
  if (MoreManager::Instance().isMoreViewOk()) {
    // Set before the load is started, since the load is asynchronous and the new scene may read
    // the flag.
    MoreManager::_ingameMoreGame = true;
    eng::SceneManager::LoadSceneAsync(std::string(BaseFrame::ToString(BaseFrame::eGameScene::MoreScene)));
    return;
  }
  MoreManager::openMoregameDeveloperPage();
}

void ReadyViewController::GoVondraBtnAction() {
  const std::string address = TARNWICK_OTHER_GAME_URL;
  if (address.empty()) {
    eng::Log::Info(eng::LogCategory::Contents, "Other game: no address is set; nothing opened");
    return;
  }
  BaseFrame::BF_Util::OpenUrl(address);
}
