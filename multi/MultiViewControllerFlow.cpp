/*
 * Drives the timed moments of a multiplayer fight: the countdown that opens or closes it, the
 * short hold that interrupts it, the failed finish and the pause. The steps are tied together by
 * m_MultiGameState in the bundle returned by Multi(), which moves between Start, Playing, Holding
 * and FinishFail. A closing countdown runs into Fail, which takes the fight view down and sends
 * the final damage. ShowHold starts OnHold, which puts play back once its wait is over.
 */
#include <algorithm>
#include <string>

#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/services/Random.h"
#include "engine/tween/Tween.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FishObject.h"
#include "fishing/RodObject.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"
#include "multi/MultiViewController.h"

using BaseFrame::BF_Sound;
using BaseFrame::BF_Vibration;
using BaseFrame::eSound;

namespace {

constexpr float kResultDelay = 2.5f;
const eng::Vector3 kRodAway{10, 0, 0};

// Kills the tween already on the transform before adding a new one, so punches in quick succession
// don't stack on the same scale. An empty reference is ignored.
void Punch(const eng::Ref<eng::GameObject>& object) {
  eng::GameObject* go = object.get();
  if (!go) return;
  eng::Tween::Kill(go->transform(), true);
  eng::Tween::PunchScale(go->transform(), {0.3f, 0.3f, 0}, 0.4f);
}

}  // namespace

// Serves both ends of a fight: true opens play, false ends in Fail. Digits 5 to 1 show for a
// second each, so the outcome comes about five seconds after the routine starts.
eng::Routine MultiViewController::OnCount(bool isStart) {
  BF_Sound& sound = BF_Sound::Instance();
  FightViewObjects::Show(m_pMultiStartCounter, true);
  for (int digit = 5; digit >= 1; --digit) {
    FightViewObjects::SetText(m_pMultiStartCounterLabel, std::to_string(digit));
    if (m_pMultiStartCounterLabel) Punch(eng::Ref<eng::GameObject>(m_pMultiStartCounterLabel->gameObject()));
    sound.StopEffect(eSound::FX_UI_Countdown);
    sound.PlayEffect(eSound::FX_UI_Countdown);
    co_await eng::WaitForSeconds(1);
  }
  FightViewObjects::Show(m_pMultiStartCounter, false);
  MultiGroupBundle& multi = Multi();
  multi.m_MultiGameState = eMultiGameState::Start;
  FightViewObjects::Show(m_pMultiStart, true);
  sound.StopEffect(eSound::FX_UI_Countdown);
  sound.PlayEffect(eSound::FX_UI_Counthorn);
  BaseFrame::BF_Localization& texts = BaseFrame::BF_Localization::Instance();
  if (isStart) {
    FightViewObjects::SetText(m_pMultiStartLabel, texts.GetTextCommon("Common_Title_Start_M"));
    fightingVm->m_nPhase = 0;
    FightViewObjects::Show(fight.reelArrow, true);
    // Play begins before the one-second wait below, so the start label is still showing while the
    // state is already Playing.
    multi.m_MultiGameState = eMultiGameState::Playing;
    FightViewObjects::Show(m_pEmotionBtn, false);
    FightViewObjects::Show(m_pEmotionView, false);
  } else {
    FightViewObjects::SetText(m_pMultiStartLabel, texts.GetTextCommon("Common_Title_Finish_M"));
    PlayCamera(eng::Random::Range(0.0f, 1.0f) == 0 ? "Normal_failed" : "Drug_failed");
    Fail();
  }
  co_await eng::WaitForSeconds(1);
  FightViewObjects::Show(m_pMultiStart, false);
}

// Shortens the hold near the end of the clock. With 3 seconds left the wait is 2, with 1 or 0 left
// it is 0, and from 4 upwards it is the full kHoldSeconds.
float MultiViewController::HoldWait(int secondsLeft) {
  return secondsLeft < 4 ? static_cast<float>(std::max(secondsLeft - 1, 0)) : kHoldSeconds;
}

void MultiViewController::ShowHold() {
  MultiGroupBundle& multi = Multi();
  multi.m_MultiGameState = eMultiGameState::Holding;
  BF_Vibration::Fail();
  StopCamera("Strike");
  PlayCamera("Strike");
  if (FishObject* fish = m_pFish.get()) fish->FishEventJump();
  BF_Sound::Instance().PlayEffect(eSound::FX_Rod_Cut);
  FightViewObjects::Show(fight.tensionGauge, false);
  FightViewObjects::Show(m_pMultiHold, true);
  Punch(m_pMultiHoldLabel);
  m_Tension.m_fTensionGauge = 0.5f;
  // A hold that is still waiting has to be stopped first, or its OnHold would wake during this one
  // and set Playing too early.
  StopRoutine(m_HoldRoutine);
  m_HoldRoutine = StartRoutine(OnHold(HoldWait(multi.m_wMultiTime)));
}

eng::Routine MultiViewController::OnHold(float waitTime) {
  co_await eng::WaitForSeconds(waitTime);
  StopCamera("Strike");
  FightViewObjects::Show(m_pMultiHold, false);
  m_Tension.m_fTensionGauge = 0.5f;
  FightViewObjects::Show(fight.tensionGauge, true);
  Multi().m_MultiGameState = eMultiGameState::Playing;
}

// Records the end in two places, m_nPhase in the view model and m_MultiGameState in the bundle, so
// a change to one must keep the other in step. The fish and the rod are each skipped when their
// reference is null.
void MultiViewController::Fail() {
  BF_Vibration::Fail();
  BF_Sound& sound = BF_Sound::Instance();
  sound.StopNowBgm();
  HideStrikeMarks();
  FightViewObjects::Show(fight.strike, false);
  fightingVm->m_nPhase = FightingMultiViewModel::kPhaseOver;
  if (FishObject* fish = m_pFish.get()) fish->FishFailJump();
  sound.StopEffect(eSound::FX_Rod_Unwind);
  sound.StopEffect(eSound::FX_Rod_Spool);
  if (RodObject* rod = m_pRod.get()) {
    rod->DestroyLine();
    rod->transform()->SetLocalPosition(kRodAway);
  }
  HideFightHud();
  FightViewObjects::Show(fight.reelButton, false);
  ReelSpin(0);
  MultiGroupBundle& multi = Multi();
  multi.m_isMultiGameOver = true;
  multi.m_MultiGameState = eMultiGameState::FinishFail;
  SendFinalDamage();
  fightingVm->ScheduleEvent(101, kResultDelay);
}

void MultiViewController::OnPause() {
  // Has to come before the state change: a suspended OnHold would otherwise wake later and write
  // Playing over FinishFail.
  StopAllRoutines();
  Multi().m_MultiGameState = eMultiGameState::FinishFail;
  for (eng::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
  BaseFrame::BF_PopupManager::OpenNoticePopup(BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_43"));
  m_MultiPause = true;
}
