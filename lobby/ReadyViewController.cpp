/*
 * Runs the lobby: it binds the buttons, redraws the page from the player's saved state and moves
 * its clocks while it is up. Construct must hand over the models first; Start then binds the
 * listeners and the one-second timers. Show rebuilds everything on each return, choosing between
 * the secret stage and the normal lobby before it adds the parts both share. Update takes care of
 * what changes from frame to frame. The player's bundle and the fight model are the shared state,
 * and some of it is consumed here, such as the reserved experience.
 */
#include "lobby/ReadyViewController.h"

#include <cmath>
#include <functional>

#include "data/bundle/PlayerBundleV1.h"
#include "engine/anim/Animation.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/device/Device.h"
#include "engine/reactive/Observables.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/ReadyViewParts.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "fishing/FailureViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/IFsmGetter.h"
#include "fishing/InGameFsm.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "lobby/MenuViewController.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigation.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "model/PlayerViewModel.h"
#include "platform/ZRPlatform.h"
#include "platform/ZRTimeServer.h"

using BaseFrame::BF_App;
using BaseFrame::BF_PopupManager;

namespace {

// The banner is gone 2.7 seconds after it appears: 2.5 standing still and 0.2 folding.
constexpr float kMapNameHold = 2.5f;
constexpr float kMapNameClose = 0.2f;
// Used only as the second number of the count's text; ShowSecretSubState has its own limit, so a
// change here must be matched there.
constexpr int kSecretOpenCountShown = 3;
constexpr int kRewardFishGift = 5;
// Compared with "greater than": a count of 9 goes on and 10 starts again from 0.
constexpr int kRewardGetReset = 9;
constexpr int kBookRewardResult = 512;
constexpr float kSecondTicks = 60.0f;  // the clock's per-frame tick on a frame a second passed

using ReadyViewParts::IsShown;
using ReadyViewParts::OnClick;
using ReadyViewParts::SetShown;

// A screen another part of the game builds: opened once it is there, a log line until then.
void PushPage(BaseFrame::ePageUi page) {
  // The template is looked up under the page's name first, so a button whose page has no template
  // leaves the player in the lobby.
  const std::string name(BaseFrame::ToString(page));
  if (!eng::Templates::Has(name)) {
    eng::Log::Info(eng::LogCategory::Contents, "The lobby's page \"" + name + "\" is not built yet");
    return;
  }
  BaseFrame::FlowNavigationHelper::PushPage<BaseFrame::FlowNavigationUiEntity>(page);
}

}  // namespace

void ReadyViewController::Awake() { ViewController::Awake(); }

// Has to run before Show and Update do any work. The state machine is kept as a pointer and must
// outlive the page.
void ReadyViewController::Construct(IFsmGetter& fsm, FailureViewController* failureVc) {
  _fsmGetter = &fsm;
  _failureVc = failureVc;
  _fightingVm = BF_App::Ioc().GetInstance<FightingViewModel>();
  _playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  // Points into the player's bundle and is not a copy, so writes through it change the saved state
  // directly. It would be left behind if the bundle object were replaced.
  _GameSystem = &_playerVm->PlayerBundle->GameSystemGroup;
  _ingameVc = InGameSceneController::Resolve<InGameViewController>();
}

// One listener per button: the page binds once, before its first frame.
void ReadyViewController::BindButtons() {
  OnClick(_shopBtn, [] { PushPage(BaseFrame::ePageUi::Shop_Ui); });
  OnClick(_fishBookBtn, [] { PushPage(BaseFrame::ePageUi::FishBook_Ui); });
  OnClick(_googlePlayBtn, [this] {
    if (!eng::Device::Reachability().IsReachable()) return;
    // Asked for on each press with a network, including the press that folds the two buttons away
    // again.
    ZRPlatform::Instance().Login();
    // Read once before anything changes and used for both buttons, so they open and close as a
    // pair.
    const bool shown = IsShown(_googleRankBtn);
    SetShown(_googleRankBtn, !shown);
    SetShown(_googleAchieveBtn, !shown);
  });
  OnClick(_googleRankBtn, [] { ZRPlatform::Instance().ShowLeaderboard(); });
  OnClick(_googleAchieveBtn, [] { ZRPlatform::Instance().ShowAchievements(); });
  OnClick(_aquaSelectBtn, [] { PushPage(BaseFrame::ePageUi::AquaSelect_Ui); });
  OnClick(_myInfoBtn, [] { BF_PopupManager::OpenMyInfo(); });
  OnClick(_adShopBtn, [this] {
    // Raised before the page is pushed, since both shop buttons open the same page and this flag
    // is the only difference.
    if (_GameSystem) _GameSystem->m_flagViewShopAD = true;
    PushPage(BaseFrame::ePageUi::Shop_Ui);
  });
  OnClick(_multiBtn, [] { BF_PopupManager::OpenMultiInfoPopup(); });
  OnClick(_mapSelectBtn, [] { PushPage(BaseFrame::ePageUi::MapSelect_Ui); });
  OnClick(_smeltingBtn, [] { PushPage(BaseFrame::ePageUi::Smelting_Ui); });
  OnClick(_questBtn, [] { BF_PopupManager::OpenQuestPopup(); });
  OnClick(_stkBuffBtn, [] { BF_PopupManager::OpenStkBuffUsePopup(); });
  OnClick(_xpBuffBtn, [] { BF_PopupManager::OpenXpBuffUsePopup(); });
  OnClick(_coinBuffBtn, [] { BF_PopupManager::OpenCoinBuffUsePopup(); });
  BindPackageButtons();
  BindBoostButtons();
}

void ReadyViewController::Start() {
  BindButtons();
  InstallOfferHooks();
  // The aquarium manager can hold the callback longer than the page lives, so the page is held by
  // reference and tested at each call.
  eng::Ref<ReadyViewController> self(this);
  // Assigned, not added: a page that starts later takes the place of the earlier listener.
  AquaSlotManager::Instance().onTanksChanged = [self] {
    if (ReadyViewController* page = self.get()) page->SetNewMark();
  };
  // Four timers of their own, as the effects they close are independent of one another.
  const std::array<std::function<void()>, 4> ticks = {
      [this] {
        // Each tick leaves at once when its effect is not running. The others get the server's
        // present time rather than a step of one second.
        if (!_GameSystem || !_GameSystem->m_wLureEffect) return;
        BF_App::Instance().timers().SetAdBoatTime(ZRTimeServer::m_TimeServerDateTime);
        BF_App::Instance().timers().SetLureEffectTime(ZRTimeServer::m_TimeServerDateTime);
      },
      [this] {
        if (!_GameSystem || !_GameSystem->m_wTurtleEffect) return;
        BF_App::Instance().timers().SetAdTurtleTime(ZRTimeServer::m_TimeServerDateTime);
        BF_App::Instance().timers().SetTurtleEffectTime(ZRTimeServer::m_TimeServerDateTime);
      },
      [this] {
        if (!_GameSystem || !_GameSystem->m_flagOpenSecret) return;
        BF_App::Instance().timers().SetSecretModeTime(ZRTimeServer::m_TimeServerDateTime);
      },
      [this] {
        if (!Player() || !Player()->GetOnSpecialBuff()) return;
        BF_App::Instance().timers().SetSpecialBuff(ZRTimeServer::m_TimeServerDateTime);
      },
  };
  for (const auto& tick : ticks) {
    // The tick is copied into the subscription because the array is local to Start and is gone
    // long before the first second has passed. Holding the bare page pointer is fine here, as
    // OnDestroy disposes of these timers.
    _timers.Add(eng::Observables::Interval(1.0f).Subscribe([this, tick](long) {
      // Asked on every tick, so seconds spent in a fight or under another page are skipped and not
      // made up later.
      if (LobbyInFront()) tick();
    }));
  }
}

// Stops whatever could still call into the page. The manager is asked for only if it exists, as it
// may have gone first when the game closes.
void ReadyViewController::OnDestroy() {
  _timers.Dispose();
  _textPopupClose.Dispose();
  if (AquaSlotManager::HasInstance()) AquaSlotManager::Instance().onTanksChanged = nullptr;
}

// Both conditions are needed: the fishing has to be in its Ready state and no other page may be in
// front. Without a state machine the answer is no.
bool ReadyViewController::LobbyInFront() const {
  InGameFsm* fsm = _fsmGetter ? _fsmGetter->GetFsm() : nullptr;
  return fsm && fsm->IsInState(InGameState::Ready) &&
         BaseFrame::FlowNavigationHelper::IsForegroundUi(BaseFrame::FlowNavigation::kInGameUi);
}

// Runs on every return to the lobby, so it has to set each part both ways and not rely on what the
// last visit left.
void ReadyViewController::Show() {
  ViewController::Show();
  PlayerViewModel* player = Player();
  FightingViewModel* fight = _fightingVm.get();
  if (!player || !fight) {
    eng::Log::Warning(eng::LogCategory::Contents, "The lobby page was shown before it was constructed");
    return;
  }
  ZRPlatform& platform = ZRPlatform::Instance();
  // Only a player who has signed in before is signed in silently, and the flag keeps later visits
  // from starting another attempt while it is up.
  if (player->PlayerBundle->GameInfo.m_isauthenticated && !platform.mAuthenticating) {
    platform.mAuthenticating = true;
    platform.SignInSilently();
  }
  if (eng::Animation* camera = fight->m_pCameraAni.get()) camera->Play("Start");
  if (!player->GetFlagChallenge()) {
    SetShown(_ChallengeTime, false);
    // With no challenge running the next one starts from count 1, which is worth 200 coins.
    player->SetChallengeCount(1);
  }
  // Everything optional goes off first; the mode and the effect checks below bring back what
  // applies.
  for (const auto* hidden : {&m_pWildFishPopup, &m_BuffIcon, &_AdBuffIcon, &_AdTurtleBuffIcon, &_StkBuffEffect,
                             &_XpBuffEffect, &_CoinBuffEffect}) {
    SetShown(*hidden, false);
  }
  SetShown(_myInfoBtn, false);  // the top bar's level button opens the same popup
  if (_GameSystem->m_secretMode) {
    ShowSecretMode();
  } else {
    ShowNormalMode();
  }
  // Follows the mode because ShowSecretMode hides the multiplayer button and ShowNormalMode does
  // not bring it back; this call does.
  SetMultiBtn();
  for (const auto* offer : {&m_pAdBoatBtn, &m_pAdFreeBtn, &_adTurtleBtn, &_adTurtleBannerBtn}) SetShown(*offer, false);
  fight->SetQuestLabel();
  SetCapsuleUI();
  SetShown(_AdBuffIcon, _GameSystem->m_wLureEffect);
  SetShown(_AdTurtleBuffIcon, _GameSystem->m_wTurtleEffect);
  if (eng::Text* count = SecretCount_Label.get()) {
    const bool open = player->GetLevel() >= kSecretLevel;
    // Below the needed level the label shows that level in grey; from there on it shows the count,
    // as in "2/3".
    count->text = open ? std::to_string(player->GetSecretopenCount()) + "/" + std::to_string(kSecretOpenCountShown)
                       : "Lv." + std::to_string(kSecretLevel);
    count->color = open ? eng::Color::white() : eng::Color{0.6f, 0.6f, 0.6f, 1};
  }
  const int rewardFish = player->GetRewardFishCount();
  if (eng::Text* reward = _rewardTxt.get()) reward->text = std::to_string(rewardFish) + "/" + std::to_string(kRewardFishGift);
  // The test is for exactly five: at "4/5" the fish is shown, at "5/5" the gift.
  SetShown(_rewardOff, rewardFish != kRewardFishGift);
  SetShown(_rewardGift, rewardFish == kRewardFishGift);
  if (_GameSystem->m_flagOpenSecret) {
    SetShown(_secretOffBtn, false);
    SetShown(_secretOnBtn, true);
  } else {
    ShowSecretSubState();
    SetShown(_secretOnBtn, false);
    // Zero is what makes ShowSecretMode draw new treasure numbers, so the next secret stage starts
    // with a fresh pair.
    _GameSystem->m_rewardGetNum = 0;
  }
  // Experience held back during the fight is paid here and then zeroed, so a second visit does not
  // pay it again. Update waits for this zero before it reports a book reward.
  if (fight->m_nFishExpReserve > 0) {
    player->AddExp(fight->m_nFishExpReserve, false);
    fight->m_nFishExpReserve = 0;
  }
  // Has to come after the mode, as both modes hide the panel. In the secret stage the flag has
  // just been lowered, so nothing opens.
  if (player->GetFlagChallenge()) ShowChallenge();
  fight->OneChanceInit();
  if (InGameViewController* page = _ingameVc.get()) page->ResetGame();
  player->BookNew();
  // Comes after BookNew so that the marks are drawn from the state that call leaves.
  SetNewMark();
  LevelUpPackageCheck();
  if (fight->IsOpenMenuBefore) MenuViewController::Push();
  player->LoadStats();
}

void ReadyViewController::ShowSecretMode() {
  // Two loops, because buttons and plain objects are held by different reference types and one
  // list can hold only one type.
  for (const auto* hidden :
       {&_googlePlayBtn, &_fishBookBtn, &_moreGameBtn, &_rewardBtn, &_shopBtn, &_adShopBtn, &_aquaSelectBtn, &_multiBtn,
        &_stkBuffBtn, &_xpBuffBtn, &_coinBuffBtn, &_questBtn, &_mapSelectBtn, &_secretBtn}) {
    SetShown(*hidden, false);
  }
  for (const auto* hidden : {&m_BuffIcon, &_packageBtn, &_secretOffBtn, &m_pLevelUpPackageBtn, &_startpackBtn}) {
    SetShown(*hidden, false);
  }
  PlayerViewModel& player = *Player();
  // Entering the secret stage ends a challenge for good; it is not resumed on the way back.
  player.SetFlagChallenge(false);
  SetShown(_MapName, false);
  SetShown(_ChallengeTime, false);
  SetShown(m_pSecretStageTime, true);
  // Must stand before the test for zero: a count of 10 becomes 0 here and so gets new treasure
  // numbers in the same visit.
  if (_GameSystem->m_rewardGetNum > kRewardGetReset) {
    _GameSystem->m_rewardGetNum = 0;
    player.SaveRewardGetNum();
  }
  if (_GameSystem->m_rewardGetNum == 0) {
    TreasureBookGroupBundle& treasure = player.PlayerBundle->TreasureBookGroup;
    treasure.m_flagTreasureCheck = false;
    player.SaveFlagTreasureCheck();
    // Gives both slots a place before they are written, however long the saved list was.
    treasure.m_wRewardTreasureNum.resize(2);
    // The two draws come from separate ranges, so the numbers can never be equal and no second
    // draw is needed.
    treasure.m_wRewardTreasureNum[0] = eng::Random::Range(0, 6);  // 0..5
    treasure.m_wRewardTreasureNum[1] = eng::Random::Range(6, 10);  // 6..9
    player.SaveRewardTreasureNum(0);
    player.SaveRewardTreasureNum(1);
  }
  // Lowered as soon as it is seen, so the notice appears once and not on every redraw.
  if (_fightingVm->_flagSecretPopup) {
    _fightingVm->_flagSecretPopup = false;
    BF_PopupManager::OpenNoticePopup(BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_49"));
  }
}

void ReadyViewController::ShowNormalMode() {
  for (const auto* shown : {&_googlePlayBtn, &_fishBookBtn, &_moreGameBtn, &_rewardBtn, &_shopBtn}) SetShown(*shown, true);
  SetShown(m_pLevelUpPackageBtn, true);
  // The starter pack is offered until InAppStartPack is set.
  SetShown(_startpackBtn, !Player()->PlayerBundle->InAppGroup.InAppStartPack);
  for (const auto* shown : {&_adShopBtn, &_aquaSelectBtn, &_stkBuffBtn, &_xpBuffBtn, &_coinBuffBtn, &_questBtn}) {
    SetShown(*shown, true);
  }
  SetShown(m_BuffIcon, true);
  SetShown(m_BuffGroup, true);
  SetShown(_packageBtn, false);
  SetShown(_mapSelectBtn, true);
  SetShown(_secretBtn, true);
  ShowSecretSubState();
  // Show opens the panel again afterwards if a challenge is running.
  SetShown(_ChallengeTime, false);
  SetShown(m_pSecretStageTime, false);
  ShowMapName();
}

void ReadyViewController::ShowSecretSubState() {
  // Open from three upwards: a count of 2 still shows the closed strip.
  const bool open = Player()->GetSecretopenCount() > 2;
  SetShown(_secretOpenBtn, open);
  SetShown(_secretOffBtn, !open);
}

// Shows the current map's name for a moment. The banner ends at zero height but stays active, so
// the next call has to restore its scale.
void ReadyViewController::ShowMapName() {
  eng::GameObject* banner = _MapName.get();
  if (!banner) return;
  banner->SetActive(true);
  const int map = _fightingVm->MapId();
  if (eng::Text* name = _MapNameTxt.get()) {
    name->text = BaseFrame::BF_Localization::Instance().GetText("tbl_map_Name_" + std::to_string(map),
                                                                BaseFrame::eTextCategory::tbl_map);
  }
  eng::Transform* at = banner->transform();
  // The page can be shown again within the 2.7 seconds; an old fold still running would shrink the
  // fresh banner early.
  eng::Tween::Kill(at);
  // The last run left the height at 0, and without this the name would not be seen a second time.
  at->SetLocalScale({1, 1, 1});
  eng::Tween::Float(
      at, [at] { return at->localScale().y; },
      [at](float y) {
        // Reads the whole scale back and changes y alone, so the width stays as it is.
        eng::Vector3 scale = at->localScale();
        scale.y = y;
        at->SetLocalScale(scale);
      },
      0, kMapNameClose)
      .SetDelay(kMapNameHold)
      .SetEase(eng::Ease::Linear);
}

// The count sets all three numbers: count 2 reads "x2", 400 coins and 2 needles. The fight model's
// challenge time is refilled on every call.
void ReadyViewController::ShowChallenge() {
  const int count = Player()->GetChallengeCount();
  SetShown(_ChallengeTime, true);
  if (eng::Text* label = m_pUILabelChallengeCount.get()) label->text = "x" + std::to_string(count);
  if (eng::Text* label = m_pUILabelChallengeCoin.get()) label->text = std::to_string(ChallengeCoins(count));
  if (eng::Text* label = m_pUILabelChallengeHook.get()) label->text = std::to_string(count);
  _fightingVm->m_fChallengeTime = static_cast<float>(kChallengeSeconds);
}

// Doubles with each step: count 1 gives 200, 2 gives 400 and 3 gives 800. The power is a
// floating-point value, so it is rounded rather than cut off.
long ReadyViewController::ChallengeCoins(int count) { return std::lround(100.0 * std::pow(2.0, count)); }

// 65 becomes "1:05" and 300 becomes "5:00"; only the seconds are padded.
std::string ReadyViewController::ChallengeTimeText(int seconds) {
  const int rest = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void ReadyViewController::Hide() {
  ViewController::Hide();
  SetShown(m_pWildFishPopup, false);
  SetShown(_RealArrow, false);
  SetShown(_ChallengeTime, false);
}

void ReadyViewController::Update() {
  // Frames may come before Construct has run; nothing below tests the models again.
  if (!Player() || !_fightingVm || !_GameSystem) return;
  StepChallengeCountdown();
  StepEffectIcons();
  StepSpecialBuff();
  // The book reward waits until Show has paid the reserved experience, so the two do not overlap.
  if (_fightingVm->m_flagBookReward && _fightingVm->m_nFishExpReserve <= 0) {
    _fightingVm->OnCallBackResult(kBookRewardResult, nullptr);
  }
  // Only turns the mark on; a flag that goes down again does not hide it here.
  if (Player()->PlayerBundle->PlayerInfoGroup.m_flagShopRedBean && !IsShown(m_pRedBean)) SetShown(m_pRedBean, true);
}

void ReadyViewController::StepChallengeCountdown() {
  PlayerInfoGroupBundle& info = Player()->PlayerBundle->PlayerInfoGroup;
  // The clock runs only while its panel is visible, so it stands still when the page is hidden.
  // Leaving at zero keeps the count from going below it.
  if (!IsShown(_ChallengeTime) || info.m_wChallengeTime == 0) return;
  m_fChallengeDeltaTime += static_cast<float>(ZRTimeServer::ZRDeltatime);
  if (m_fChallengeDeltaTime >= kSecondTicks) {
    --info.m_wChallengeTime;
    // Starts from zero again and does not carry over what went past the limit, so a long frame
    // still takes off a single second.
    m_fChallengeDeltaTime = 0;
    if (info.m_wChallengeTime == 0) {
      // When time is up the challenge ends in the player's state too: the flag goes down and the
      // count returns to 1, so Show will not open it again.
      info.m_flagChallenge = false;
      info.m_wChallengeCount = 1;
      SetShown(_ChallengeTime, false);  // the fight model's close of the challenge: the panel goes
    }
  }
  if (eng::Text* label = m_pUILabelChallengeTime.get()) label->text = ChallengeTimeText(info.m_wChallengeTime);
}

void ReadyViewController::StepEffectIcons() {
  if (_GameSystem->m_wLureEffect) {
    SetShown(_AdBuffIcon, true);
  } else if (_fightingVm->m_pEffect) {
    eng::Destroy(_fightingVm->m_pEffect.get());
    _fightingVm->m_pEffect.reset();
    SetShown(_AdBuffIcon, false);
  }
  SetShown(_AdTurtleBuffIcon, _GameSystem->m_wTurtleEffect);
  // Gives way while the ranking and achievement buttons are folded out.
  SetShown(_lureBuffBtn, !IsShown(_googleRankBtn));
}

void ReadyViewController::StepSpecialBuff() {
  // A buff that is still running is only hidden in the secret stage, and UpdateBuff is not called
  // for it either.
  if (!Player()->GetOnSpecialBuff() || _GameSystem->m_secretMode) {
    SetShown(m_BuffIcon, false);
    return;
  }
  SetShown(m_BuffIcon, true);
  const auto type = static_cast<std::size_t>(Player()->GetSpecialBuffType());
  // Lights the one icon whose place in the list equals the type; a type past the end of the list
  // would light none.
  for (std::size_t i = 0; i < m_BuffIconList.size(); ++i) SetShown(m_BuffIconList[i], i == type);
  _fightingVm->UpdateBuff();
}

// Also called by the aquarium manager whenever the tanks change, so it may run at any time and has
// to give the same result when repeated.
void ReadyViewController::SetNewMark() {
  PlayerViewModel* player = Player();
  if (!player) return;
  // The map's mark is made when needed and destroyed afterwards, unlike the others, which are
  // switched. Testing m_pMapNew keeps a second call from adding another one.
  if (player->GetFlagMapNew() && !m_pMapNew && _mapSelectBtn) {
    eng::Image* mark = LobbyWidgets::Picture("MapNew", _mapSelectBtn->gameObject()->transform(), "bubble", {0, 40},
                                             {36, 36}, LobbyWidgets::Hex("#e8463a"));
    m_pMapNew = mark->gameObject();
  } else if (!player->GetFlagMapNew() && m_pMapNew) {
    eng::Destroy(m_pMapNew.get());
    m_pMapNew.reset();
  }
  SetShown(DirectFishBookNew, player->GetFlagBookNew());
  AquaSlotManager& aquarium = AquaSlotManager::Instance();
  SetShown(_aquaSelectFullObject, aquarium.m_FishingSceneFullMark);
  // A full tank comes first: both marks share a corner, so this one is held back while the other
  // is on.
  SetShown(_aquaSelectMaxObject, aquarium.CheckMaxMark() && !aquarium.m_FishingSceneFullMark);
}

void ReadyViewController::SetMultiBtn() {
  PlayerViewModel* player = Player();
  if (!player) return;
  // Below the level the button stays in view and gets the lock mark on top; only the secret stage
  // takes the button itself away.
  SetShown(MultiBtnLockIcon, player->GetLevel() < kMultiLevel);
  SetShown(_multiBtn, !_GameSystem->m_secretMode);
}

// Keeps the colour set last; the version below changes both.
void ReadyViewController::SetQuestLabel(const std::string& text) {
  if (eng::Text* label = _questTxt.get()) label->text = text;
}

void ReadyViewController::SetQuestLabel(const std::string& text, eng::Color colour) {
  if (eng::Text* label = _questTxt.get()) {
    label->text = text;
    label->color = colour;
  }
}

void ReadyViewController::OpenTextPopup(const std::string& message, const std::string& state, int, bool enable) {
  if (_fightingVm) _fightingVm->SetQuestLabel();
  SetShown(TextPopup, true);
  if (eng::Text* label = TextPopupLabel.get()) {
    // The message is white and the state follows it directly, green when enabled and red when not.
    // A space between them has to come with one of the texts.
    label->text = "<color=#FFFFFF>" + message + "</color>" + (enable ? "<color=#00FF00>" : "<color=#FF0000>") + state +
                  "</color>";
  }
  // Stops the previous message's timer, so a second message arriving early is shown for its full
  // time.
  _textPopupClose.Clear();
  _textPopupClose.Add(eng::Observables::Timer(kTextPopupSeconds).Subscribe([this](long) { SetShown(TextPopup, false); }));
}
