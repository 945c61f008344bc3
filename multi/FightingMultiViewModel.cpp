/*
 * Runs the cast of a match, from the swinging pin to the choice of fish. CastingPhase(0) draws the
 * bar and pin angles, later calls move the pin, and letting go of the reel button grades the cast
 * and schedules the events that hide the gauge and start the bite. Setting binds the page and
 * player model first; without them the cast still advances, minus the visuals and player flags.
 */
#include "multi/FightingMultiViewModel.h"

#include <algorithm>
#include <cmath>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewModel.h"
#include "fishing/RodObject.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"
#include "multi/MultiPages.h"
#include "multi/MultiViewController.h"

using BaseFrame::BF_App;

namespace {

constexpr float kBarRange = 19;
constexpr float kPinRange = 23;
constexpr int kGradePerfect = 1;
constexpr int kGradeCool = 2;

}  // namespace

void FightingMultiViewModel::Setting() {
  multiVc = MultiPages::Get<MultiViewController>();
  if (BF_App::Ioc().IsRegistered<PlayerViewModel>()) playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
}

// NeedMoney and the two bindings made by Setting are kept.
void FightingMultiViewModel::ResetForMatch() {
  m_bFishRarity = 1;
  m_wFishID = 0;
  m_wMapID = 1;
  m_nCastingPhase = 0;
  m_flagCheckButtonReel = false;
  m_flagDragReel = false;
  m_wBigFishRate = 0;
  m_flagCastingPinCheck = false;
  m_fCastingPinRot = 0;
  // Restores the sign as well, since the last swing may have ended with a negative step.
  m_fCastingPinValue = 0.6f;
  m_fCastingBarValue = 0;
  m_nPhase = 0;
  m_flagStriking = false;
  m_nStrikingCount = 0;
  m_pShakePlusDistance = 0;
  isUpdateMultiInGame = false;
  isUpdateMultiPlayerInfo = false;
  isUpdateMultiEmoticon = false;
  isUpdateMultiResult = false;
  m_fMultiTime = 0;
}

// Phase 0 sets the gauge up; any other value advances the pin by one frame, so it is meant to be
// called once per frame.
void FightingMultiViewModel::CastingPhase(int nPhase) {
  MultiViewController* page = multiVc.get();
  if (nPhase == 0) {
    if (page) {
      FightViewObjects::Show(page->fight.tensionPanel, true);
      FightViewObjects::Show(page->fight.castingPanel, true);
      FightViewObjects::Show(page->fight.castingPin, true);
      FightViewObjects::Show(page->fight.castingBar, true);
    }
    // Drawn even without a page, because ReleaseCast grades these values.
    m_fCastingBarValue = eng::Random::Range(-kBarRange, kBarRange);
    m_fCastingPinRot = eng::Random::Range(-kPinRange, kPinRange);
    if (page) {
      FightViewObjects::TurnZ(page->fight.castingBar, m_fCastingBarValue);
      FightViewObjects::TurnZ(page->fight.castingPin, m_fCastingPinRot);
    }
    return;
  }
  if (m_fCastingPinRot >= -kPinRange && m_fCastingPinRot <= kPinRange) {
    m_flagCastingPinCheck = false;
  } else if (!m_flagCastingPinCheck) {
    // Turns round once per overshoot. Without the flag, a pin still outside the range on the next
    // frame would turn again and could stick at the edge.
    m_fCastingPinValue = -m_fCastingPinValue;
    m_flagCastingPinCheck = true;
  }
  // At 60 frames a second this moves the pin 0.6 degrees per frame, at 30 frames 1.2, so the swing
  // speed does not depend on the frame rate.
  m_fCastingPinRot += m_fCastingPinValue * eng::Time::deltaTime() * 60;
  if (page) FightViewObjects::TurnZ(page->fight.castingPin, m_fCastingPinRot);
  if (!m_flagCheckButtonReel) ReleaseCast();
}

void FightingMultiViewModel::ReleaseCast() {
  MultiViewController* page = multiVc.get();
  if (page) {
    page->castingPhase1Check = true;
    // Only the drawn pin is clamped; the grade below uses the raw angle, which may lie slightly
    // past the end.
    FightViewObjects::TurnZ(page->fight.castingPin, std::clamp(m_fCastingPinRot, -kPinRange, kPinRange));
  }
  CheckCastingPin(m_fCastingBarValue, m_fCastingPinRot);
  m_nPhase = 1;
  m_nCastingPhase = 2;
  if (page && page->m_pRod) page->m_pRod->ChangeAnimation(RodObject::kClipCast);
  if (page) page->PlayCamera("Casting");
  if (playerVm) playerVm->PlayerBundle->GameSystemGroup.m_flagCasting = true;
  // Chosen now because the bite later loads the template path stored below and reads the row of
  // m_wFishID.
  m_wFishID = GetFishID(false);
  if (page && playerVm) {
    const tbl_fishInfo row = playerVm->Tables().GetTblFishInfo(m_wFishID);
    page->m_pFishObject = "Fish_New/" + row.szResourcePath;
  }
  // Event 2 hides the gauge, and event 0 brings the bite 5 to 7 seconds after the release.
  ScheduleEvent(2, 1.5f);
  ScheduleEvent(0, eng::Random::Range(5.0f, 7.0f));
  if (playerVm) {
    // A retry keeps the special-fish flag for one cast; the retry flag is used up here.
    if (!playerVm->GetFlagRetry()) playerVm->SetFlagSpecialFish(false);
    playerVm->SetFlagRetry(false);
  }
}

void FightingMultiViewModel::CheckCastingPin(float fBarValue, float fPinValue) {
  // Other grades raise no event. Events 10 and 11 are handled before this call returns.
  const int grade = FightingViewModel::CheckCastingPin(fBarValue, fPinValue);
  if (grade == kGradePerfect) OnCallBackResult(10, nullptr);
  if (grade == kGradeCool) OnCallBackResult(11, nullptr);
}

std::uint16_t FightingMultiViewModel::GetFishID(bool isMultiPlay) {
  const std::uint16_t current = playerVm ? playerVm->PlayerBundle->PlayerInfoGroup.m_wFishID : 0;
  if (current != 0 && !isMultiPlay) return current;
  const std::vector<tbl_fishInfo> list = playerVm ? playerVm->Tables().GetListMulti() : std::vector<tbl_fishInfo>{};
  // Also taken when there is no player model. The fixed fish lets the match go on.
  if (list.empty()) {
    eng::Log::Error(eng::LogCategory::Contents, "The fish table has no multiplayer fish; the match takes fish 1001");
    return 1001;
  }
  return static_cast<std::uint16_t>(list[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(list.size())))].fishID);
}

bool FightingMultiViewModel::IsMultiFish(std::uint16_t fishId) const {
  if (!playerVm) return false;
  const std::vector<tbl_fishInfo> list = playerVm->Tables().GetListMulti();
  return std::any_of(list.begin(), list.end(), [fishId](const tbl_fishInfo& row) { return row.fishID == fishId; });
}

void FightingMultiViewModel::ScheduleEvent(int nValue, float fSeconds) {
  // A weak pointer keeps a waiting timer from prolonging the model's life; if the model is gone
  // when the timer fires, the event is dropped.
  std::weak_ptr<FightingMultiViewModel> owner = weak_from_this();
  BF_App::CreateTimeSchedule(
      nValue, nullptr,
      [owner](int id, eng::Object* object) {
        if (auto model = owner.lock()) model->OnCallBackResult(id, object);
      },
      fSeconds, "TimeScheduleDelegate");
}
