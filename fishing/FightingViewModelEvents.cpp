// The fight's numbered events: every delayed step of a cast is a time schedule with one of these
// ids, and the fish, the event manager, the driver and the popups raise them directly as well.
#include <array>
#include <string>
#include <utility>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "fishing/CastingViewController.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishObject.h"
#include "fishing/InGameViewController.h"
#include "fishing/ResultViewController.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/util/StringFormat.h"
#include "model/EventMgr.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_Localization;
using BaseFrame::BF_PopupManager;
using BaseFrame::BF_Sound;
using BaseFrame::BF_Vibration;
using BaseFrame::eSound;

namespace {

constexpr float kGuideDelay = 0.5f;
constexpr float kSlowMotionDelay = 0.9f;
constexpr float kSlowMotionScale = 0.1f;
constexpr float kCatchFlashDelay = 0.05f;  // scaled: 0.5 s of real time at the slow-motion scale
// Also scaled: 0.01 / 0.1 gives 0.1 s of real time. It is both the fade time and the wait before
// event 1104, so the result opens about when the flash peaks.
constexpr float kCatchFlashTime = 0.01f;
constexpr float kCatchFlashAlpha = 150.0f / 255.0f;
constexpr int kBannerNoticeLimit = 5;
constexpr int kContinueMCoins = 2;

// The guide popup: its close action and text number.
struct Guide {
  // Goes to m_wTutorialPhase, which OnPopupClosed reads to choose what follows the close: 7
  // returns to the Ready state, 8 opens the fail card, and 1 to 6 are guide chains.
  std::uint16_t closeAction;
  // First text of the guide. NextGuideText counts up from it, so it must lie within the chain of
  // its close action: action 1 starts at 2 and its chain closes on reaching 4.
  std::uint16_t text;
};

// Reveal timing.
constexpr float kFirstMarkDelay = 2;
constexpr float kNextMarkDelay = 0.2f;
constexpr float kAfterMarksDelay = 0.5f;
constexpr float kRevealStepDelay = 0.5f;
constexpr float kFirstCatchGuideDelay = 0.2f;
constexpr float kSlideTime = 0.3f;
constexpr float kPopTime = 0.3f;
constexpr float kMarkPopScale = 5;
constexpr std::array<float, 3> kMarkSlotX{0, -110, -220};

// Result-view mark slots.
constexpr int kMarkNew = 0;
// The kMark values index both m_pMark and the list in PopMark, so all three orders must agree.
constexpr int kMarkRecord = 1;
constexpr int kMarkKind = 2;
constexpr int kMarkSecret = 3;

constexpr int kContinuityRewardMax = 6;
constexpr int kResultPopupCountLimit = 2;  // the wild and special-buff popups need a short run

// Phase and text are stored before the popup opens, because the closing code works from these two
// fields. With a phase of 0 no second text would follow.
void ShowGuide(FightingViewModel& fm, Guide guide) {
  fm.m_wTutorialPhase = guide.closeAction;
  fm.m_wTutorialTextID = guide.text;
  BF_PopupManager::OnTutorial(true, guide.text);
}

// Guides of the first casts show only until the tutorial is finished.
void ShowFirstGuide(FightingViewModel& fm, Guide guide) {
  if (!fm.m_GameSystem->m_flagTutorial) ShowGuide(fm, guide);
}

void ShowReelButton(FightingViewModel& fm, bool restartTween) {
  FightingViewController* view = fm.m_pFightingVc.get();
  if (!view || !view->_RealButton) return;
  view->_RealButton->SetActive(true);
  if (restartTween) {
    eng::Tween::Kill(view->_RealButton->transform());
    eng::Tween::PunchScale(view->_RealButton->transform(), {0.2f, 0.2f, 0}, 0.3f);
  }
}

void HideCastingGauge(FightingViewModel& fm) {
  CastingViewController* view = fm.m_pCastingVc.get();
  if (!view) return;
  for (const auto* object : {&view->_casting_TensionUI, &view->_casting_Pin, &view->_casting_Bar, &view->_casting_Buff,
                             &view->_casting_Cool, &view->_casting_Perfect, &view->_casting_Hook}) {
    FightViewObjects::Show(*object, false);
  }
}

// Tweens the flash image to white at alpha 150/255, about 0.59. The setter writes all four
// channels at each step, so the image turns white whatever its colour was.
void CatchFlash(FightingViewModel& fm) {
  InGameViewController* page = fm._ingameVc.get();
  if (!page || !page->m_pTweenAlphaCatch) return;
  eng::Image* flash = page->m_pTweenAlphaCatch->GetComponent<eng::Image>();
  if (!flash) return;
  eng::Tween::Fade(
      flash, [flash] { return flash->color.a; },
      [flash](float a) {
        flash->color.r = flash->color.g = flash->color.b = 1;
        flash->color.a = a;
      },
      kCatchFlashAlpha, kCatchFlashTime);
}

void ShowContinueReward(FightingViewModel& fm, const std::string& rewardName) {
  // Set before the popup opens: RunPendingResultSteps skips the special-buff step while it is set,
  // and OnPopupClosed leaves such a popup to the driver.
  fm.m_flagContinue = true;
  const BF_Localization& texts = BF_Localization::Instance();
  std::string name = texts.GetTextCommon(rewardName);
  if (rewardName == "Common_Title_M_Coin_M") name = StringFormat::Format(name, kContinueMCoins);
  BF_PopupManager::OpenNoticePopup(texts.GetTextPopup("Popup_81") + " (" + name + ")");
}

// ---- reveal of the result card ----

ResultViewController* ResultView(FightingViewModel& fm) { return fm.m_pResultVc.get(); }

void SlideIn(const eng::Ref<eng::GameObject>& object, eng::Vector3 to) {
  FightViewObjects::Show(object, true);
  FightViewObjects::Slide(object, to, kSlideTime, eng::Ease::OutQuad);
}

// Shows the object at five times its size and shrinks it to 1. The old tween is killed before the
// scale is set, or it could overwrite the starting size.
void Pop(const eng::Ref<eng::GameObject>& object) {
  if (!object) return;
  object->SetActive(true);
  eng::Tween::Kill(object->transform());
  object->transform()->SetLocalScale({kMarkPopScale, kMarkPopScale, kMarkPopScale});
  eng::Tween::Scale(object->transform(), {1, 1, 1}, kPopTime);
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Mark);
}

// Takes the answer from the view itself, so the earned marks must already be shown when step 1
// runs.
bool MarkShown(FightingViewModel& fm, int mark) {
  ResultViewController* view = ResultView(fm);
  return view && FightViewObjects::Shown(view->m_pMark[mark]);
}

void PopMark(FightingViewModel& fm, int mark) {
  ResultViewController* view = ResultView(fm);
  if (!view) return;
  const std::array<eng::Ref<eng::GameObject>, 4> tweens{view->m_pTweenScaleMarkNew, view->m_pTweenScaleMarkNewRecord,
                                                         view->m_pTweenScaleMarkBoss, view->m_pTweenScaleMarkSecret};
  Pop(tweens[mark]);
}

// Step 1: the box and name slide in; the marks shown are laid out from the left and their chain starts.
void StartReveal(FightingViewModel& fm) {
  // Each card starts with its buttons not yet in, so steps 103 and 200 wait for step 101 of this
  // card.
  fm.m_flagRevealButtonsShown = false;
  if (ResultViewController* view = ResultView(fm)) {
    SlideIn(view->m_pTweenPositionBox, {0, 0, 0});
    SlideIn(view->m_pTweenPositionName, {0, 0, 0});
  }
  if (fm.Player().IsSecretMode()) {
    if (ResultViewController* view = ResultView(fm)) FightViewObjects::Place(view->m_pMark[kMarkSecret], {0, 0, 0});
    fm.ScheduleLandingEvent(300, kFirstMarkDelay);
    return;
  }
  const bool isNew = MarkShown(fm, kMarkNew);
  const bool isRecord = MarkShown(fm, kMarkRecord);
  const bool isKind = MarkShown(fm, kMarkKind);
  if (ResultViewController* view = ResultView(fm)) {
    std::size_t slot = 0;
    for (int mark : {kMarkNew, kMarkRecord, kMarkKind}) {
      // Hidden marks take no slot. With new and kind shown but no record, new goes to x 0 and kind
      // to x -110.
      if (!MarkShown(fm, mark)) continue;
      const eng::Vector3 at = FightViewObjects::Position(view->m_pMark[mark]);
      FightViewObjects::Place(view->m_pMark[mark], {kMarkSlotX[slot++], at.y, at.z});
    }
  }
  int chain = 100;
  // Picks the chain for the exact set of marks. Larger sets are tested first, since the single
  // tests would match them too. New and kind give 30, then 31, then 100. With no mark it stays 100
  // and the reward comes right after the first delay.
  if (isNew && isRecord && isKind) chain = 10;
  else if (isNew && isRecord) chain = 20;
  else if (isNew && isKind) chain = 30;
  else if (isRecord && isKind) chain = 40;
  else if (isNew) chain = 50;
  else if (isRecord) chain = 60;
  else if (isKind) chain = 70;
  fm.ScheduleLandingEvent(chain, kFirstMarkDelay);
}

// A chain step pops its mark and leads to the next one, the last of a chain to step 100.
void ChainStep(FightingViewModel& fm, int mark, int next) {
  PopMark(fm, mark);
  // With all three marks the pops come 2, 2.2 and 2.4 s after step 1, and the reward at 2.9 s.
  fm.ScheduleLandingEvent(next, next == 100 ? kAfterMarksDelay : kNextMarkDelay);
}

void RevealReward(FightingViewModel& fm) {
  ResultViewController* view = ResultView(fm);
  if (view) SlideIn(view->m_pTweenPositionReward, {0, 85, 0});
  // A shown challenge object puts step 102 in between. That step leads to 101 as well, so the
  // buttons come in either way, only 0.5 s later.
  const bool challenge = view && FightViewObjects::Shown(view->m_pChallenge);
  fm.ScheduleLandingEvent(challenge ? 102 : 101, kRevealStepDelay);
}

void RevealChallenge(FightingViewModel& fm) {
  if (ResultViewController* view = ResultView(fm)) Pop(view->m_pTweenScaleChallenge);
  fm.ScheduleLandingEvent(101, kRevealStepDelay);
  // Goes through ScheduleEvent, since 505 belongs to OnCallBackResult and not to the landing
  // steps. It is due after 0.2 s, ahead of step 101 at 0.5 s.
  if (MarkShown(fm, kMarkNew)) fm.ScheduleEvent(505, kFirstCatchGuideDelay);
}

void ShowContinuity(FightingViewModel& fm, int count) {
  ResultViewController* view = ResultView(fm);
  if (!view) return;
  if (view->_continuityCountTxt) view->_continuityCountTxt->text = std::to_string(count);
  const bool shown = !fm.Player().IsSecretMode() && count >= 2;
  FightViewObjects::Show(view->m_pContinuity_reward, shown);
  if (!shown) return;
  eng::Tween::Kill(view->m_pContinuity_reward->transform());
  eng::Tween::PunchScale(view->m_pContinuity_reward->transform(), {0.2f, 0.2f, 0}, kPopTime);
  for (std::size_t bar = 0; bar < view->m_pRewardBar.size(); ++bar) {
    eng::GameObject* object = view->m_pRewardBar[bar].get();
    if (!object || object->transform()->childCount() == 0) continue;
    // Lights as many bars as the run is long: a count of 3 switches on the child of bars 0, 1 and
    // 2 and switches off the rest.
    object->transform()->GetChild(0)->gameObject()->SetActive(static_cast<int>(bar) < count);
  }
}

// Steps 103 and 200 decide on the run of catches that step 101 has counted; raised earlier they
// wait for it (both may wait at once).
constexpr int kPendingSpecialBuffStep = 1;
// Each step has its own bit, so both waiting gives 3, and a step raised twice still runs once.
constexpr int kPendingWildStep = 2;

// Returns true when the caller must stop now; the step's bit is then kept for
// RunPendingResultSteps.
bool WaitForRevealButtons(FightingViewModel& fm, int nValue) {
  if (fm.m_flagRevealButtonsShown) return false;
  fm.m_nPendingResultPopup |= nValue == 200 ? kPendingSpecialBuffStep : kPendingWildStep;
  return true;
}

void RunPendingResultSteps(FightingViewModel& fm) {
  // Taken and cleared in one go, so nothing raised by the steps below can run the same list a
  // second time.
  const int pending = std::exchange(fm.m_nPendingResultPopup, 0);
  // The run's own reward popup, shown by step 101, comes first: the special-buff step gives way.
  if ((pending & kPendingSpecialBuffStep) && !fm.m_flagContinue) fm.OnCallBackLandingResult(200, nullptr);
  if (pending & kPendingWildStep) fm.OnCallBackLandingResult(103, nullptr);
}

// Step 101: the buttons come in, the run of catches counts on, and the result popups may follow.
void RevealButtons(FightingViewModel& fm) {
  if (ResultViewController* view = ResultView(fm)) {
    for (int button : {0, 1, 3}) {
      if (!view->m_pTweenScaleButton[button]) continue;
      eng::Tween::Kill(view->m_pTweenScaleButton[button]->transform());
      eng::Tween::Scale(view->m_pTweenScaleButton[button]->transform(), {1, 1, 1}, kPopTime);
    }
  }
  std::uint16_t& count = fm.m_GameSystem->m_wContinuityFishing;
  // Wraps at the next catch and not on reaching 6, so the card can still show a run of 6. The
  // catch after it goes from 6 to 0 to 1. In secret mode the count does not rise.
  if (count == kContinuityRewardMax) count = 0;
  if (!fm.Player().IsSecretMode()) ++count;
  ShowContinuity(fm, count);
  if (!fm.Player().IsSecretMode()) {
    // A run of 4 gives an XP capsule, 5 a coin capsule and 6 M coins. The event is raised
    // directly, so m_flagContinue is already set when the waiting steps run below.
    if (count == 6) fm.OnCallBackResult(2003, nullptr);
    else if (count == 5) fm.OnCallBackResult(2001, nullptr);
    else if (count == 4) fm.OnCallBackResult(2002, nullptr);
  }
  const int draw = eng::Random::Range(1, 9);
  const bool randomMCoin = (draw == 1 || draw == 8) && fm.Player().GetLevel() >= 2;
  if (ResultViewController* view = ResultView(fm)) FightViewObjects::Show(view->m_pRandomMcion, randomMCoin);
  ++DataManager::g_SuccessFish;
  fm.OnCallBackResult(504, nullptr);
  // Set only after the rewards and the guide: a step 103 or 200 raised while they are being opened
  // is still put aside, and then runs just below.
  fm.m_flagRevealButtonsShown = true;
  RunPendingResultSteps(fm);
}

void ShowDropItem(FightingViewModel& fm) {
  if (ResultViewController* view = ResultView(fm)) Pop(view->m_pDropItem);
  fm.ScheduleLandingEvent(302, kRevealStepDelay);
}

// Event 200: the first fishing after the camera intro.
void OnFirstFishingReady(FightingViewModel& fm) {
  fm.m_nPhase = 0;
  ShowReelButton(fm, true);
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
  if (!fm.m_GameSystem->m_flagTutorial) {
    fm.ScheduleEvent(500, kGuideDelay);
    return;
  }
  if (fm.Player().IsSecretMode()) return;
  if (fm.m_GameSystem->m_BannerNoticePopupCount <= kBannerNoticeLimit) {
    ++fm.m_GameSystem->m_BannerNoticePopupCount;
    fm.Player().SaveBannerNoticePopupCount();
  }
  fm.LevelCheck();
  // LevelCheck may already have opened the offer; opening it again would use up another of its
  // shows.
  const InGameViewController* page = fm._ingameVc.get();
  if (!page || !FightViewObjects::Shown(page->OneChancePopup)) fm.OpenOneChancePopup();
}

}  // namespace

// Serves schedules and direct raises alike, and ignores an unknown id. A case may call this
// function again with another id; that call finishes before the case goes on.
void FightingViewModel::OnCallBackResult(int nValue, eng::Object* /*pObject*/) {
  switch (nValue) {
    case 0: OnBite(); break;
    case 2: HideCastingGauge(*this); break;
    case 3: OnFightStart(); break;
    case 50:
      m_nPhase = 0;
      ShowReelButton(*this, false);
      break;
    case 100:
      m_nPhase = 0;
      ShowReelButton(*this, false);
      BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
      if (!m_GameSystem->m_flagTutorial) ScheduleEvent(500, kGuideDelay);
      break;
    case 101:
      // A lost fish ends the run of catches. Event 101 follows Fail and 102 follows CastingFail,
      // each with its own guide.
      m_GameSystem->m_wContinuityFishing = 0;
      OnCallBackResult(511, nullptr);
      break;
    case 102:
      m_GameSystem->m_wContinuityFishing = 0;
      OnCallBackResult(510, nullptr);
      break;
    case 200: OnFirstFishingReady(*this); break;
    case 500: ShowFirstGuide(*this, {1, 2}); break;
    case 501: ShowFirstGuide(*this, {2, 4}); break;
    case 502:
    case 503:
      if (m_GameSystem->m_flagTutorial) break;
      BF_Vibration::Cancel();
      ShowGuide(*this, nValue == 502 ? Guide{3, 5} : Guide{4, 7});
      break;
    case 504: ShowFirstGuide(*this, {5, 9}); break;
    case 505: ShowGuide(*this, {6, 15}); break;
    case 510: ShowGuide(*this, {7, 12}); break;
    // A loss by tension shows text 13, otherwise text 14. Closing it runs action 8, which opens
    // the fail card.
    case 511: ShowGuide(*this, {8, static_cast<std::uint16_t>(m_flagTensionFail ? 13 : 14)}); break;
    case 512: GiveFishBookReward(); break;
    case 600: ReelSpin(4); break;
    case 1000:
    case 1001:
      if (m_pEventMgr) m_pEventMgr->PlusEventScore();
      break;
    case 1002:
      OnStriking(true);
      ViewStrike(true);
      break;
    case 1003:
      if (m_nPhase == 3 && m_flagDragReel && m_flagStriking) BF_Vibration::Drag();
      OnStriking(false);
      ViewStrike(false);
      break;
    case 1004: ShowStrikeLight(true); break;
    case 1005: ShowStrikeLight(false); break;
    case 1006: OnCallBackResult(1201, nullptr); break;
    case 1007:
      StartAfterStopBoost(true);
      UpdateTensionUIPosEffect(4);
      OnCallBackResult(1200, nullptr);
      break;
    case 1100:
      // Start of the catch sequence: 1100 lands the fish, 1102 slows time to a tenth, 1103
      // flashes, and 1104 opens the result and restores the speed. Each step schedules the next,
      // so a chain cut after 1102 would leave the game slowed.
      OnLanding();
      ScheduleEvent(1102, kSlowMotionDelay);
      break;
    case 1102:
      eng::Time::SetTimeScale(kSlowMotionScale);
      ScheduleEvent(1103, kCatchFlashDelay);
      break;
    case 1103:
      CatchFlash(*this);
      ScheduleEvent(1104, kCatchFlashTime);
      break;
    case 1104:
      if (m_pFish) m_pFish->transform()->SetParent(nullptr);
      OnCallBackResult(1105, nullptr);
      eng::Time::SetTimeScale(1);
      break;
    case 1105: OnResult(); break;
    case 1200:
      // A dead fish keeps its icon: without this test a late 1200 or 1201 would replace
      // IC_fish_death.
      if (!m_pFish || !m_pFish->FishDie()) m_szFishIconPrefix = "IC_fish_normal";
      break;
    case 1201:
      if (!m_pFish || !m_pFish->FishDie()) m_szFishIconPrefix = "IC_fish_fever";
      break;
    case 1202: m_szFishIconPrefix = "IC_fish_death"; break;
    case 2001:
      Player().AddCapsuleItemCoin(1);
      Player().SaveCapsuleItemCoin();
      ShowContinueReward(*this, "Common_Title_Coin_Capsule_M");
      break;
    case 2002:
      Player().AddCapsuleItemXP(1);
      Player().SaveCapsuleItemXP();
      ShowContinueReward(*this, "Common_Title_XP_Capsule_M");
      break;
    case 2003:
      Player().AddMCoin(kContinueMCoins);
      Player().SaveMCoin();
      ShowContinueReward(*this, "Common_Title_M_Coin_M");
      break;
    default: break;
  }
}

// The numbers here are separate from those of OnCallBackResult: 100, 101, 102 and 200 mean
// different things in the two, so a step must be raised through the right function.
void FightingViewModel::OnCallBackLandingResult(int nValue, eng::Object* /*pObject*/) {
  switch (nValue) {
    case 1: StartReveal(*this); break;
    case 10: ChainStep(*this, kMarkNew, 11); break;
    case 11: ChainStep(*this, kMarkRecord, 12); break;
    case 12: ChainStep(*this, kMarkKind, 100); break;
    case 20: ChainStep(*this, kMarkNew, 21); break;
    case 21: ChainStep(*this, kMarkRecord, 100); break;
    case 30: ChainStep(*this, kMarkNew, 31); break;
    case 31: ChainStep(*this, kMarkKind, 100); break;
    case 40: ChainStep(*this, kMarkRecord, 41); break;
    case 41: ChainStep(*this, kMarkKind, 100); break;
    case 50: ChainStep(*this, kMarkNew, 100); break;
    case 60: ChainStep(*this, kMarkRecord, 100); break;
    case 70: ChainStep(*this, kMarkKind, 100); break;
    case 100: RevealReward(*this); break;
    case 101: RevealButtons(*this); break;
    case 102: RevealChallenge(*this); break;
    case 103:
      if (WaitForRevealButtons(*this, nValue)) break;
      if (m_GameSystem->m_wContinuityFishing <= kResultPopupCountLimit) BF_PopupManager::OnPopupWild();
      break;
    case 200:
      if (WaitForRevealButtons(*this, nValue)) break;
      // Only the popup depends on a run of at most 2; the 504 guide is raised whatever the count.
      if (m_GameSystem->m_wContinuityFishing <= kResultPopupCountLimit) PopupSpecialBuffIfDue();
      OnCallBackResult(504, nullptr);
      break;
    case 300:
      PopMark(*this, kMarkSecret);
      ScheduleLandingEvent(301, kRevealStepDelay);
      break;
    case 301: ShowDropItem(*this); break;
    default: break;
  }
}
