/*
 * Ends a cast whose fish got away, then runs the card that offers it again. A missed bite and a
 * fish lost in the fight take much the same path: penalty, phase change, release of the fish,
 * hidden controls, rod moved aside, and a delayed event 102 or 101 that shows a guide. Closing the
 * guide of 101 opens the fail card. From there the player gives up or asks for a retry, which sets
 * a flag in DataManager; SetReward_Retry then stores the fish for the next cast.
 */
#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/anim/Animation.h"
#include "engine/device/Device.h"
#include "engine/world/Layers.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FightHooks.h"
#include "fishing/FishObject.h"
#include "fishing/RodObject.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/util/BF_Util.h"
#include "frame/util/StringFormat.h"

using BaseFrame::BF_Localization;
using BaseFrame::BF_PopupManager;
using BaseFrame::BF_Sound;
using BaseFrame::BF_Vibration;
using BaseFrame::eSound;

namespace {

constexpr float kOffScreenRodX = 10;
constexpr float kMissedBiteGuideDelay = 2.5f;
constexpr std::uint16_t kRetryGuidePhase = 11;
constexpr std::uint16_t kRetryGuideText = 20;
constexpr const char* kFailJumpClip = "f_general_fighting_jump_1";

}  // namespace

// Unlike Fail, this leaves the phase at 0, ends the challenge and waits a fixed time, not one
// taken from the fish's clip.
void FightingViewModel::CastingFail() {
  BF_Vibration::Fail();
  BF_Sound::Instance().StopNowBgm();
  if (eng::Animation* camera = m_pCameraAni.get()) camera->Stop("Shake_LR");
  OnStriking(false);
  ViewStrike(false);
  MinusRarityScore(static_cast<std::uint8_t>(CurrentFishRow().nRarity));
  ShowPauseButton(false);
  m_nPhase = 0;
  LetFishGo();
  HideFightHud();
  EndChallenge();
  MoveRodAway();
  ScheduleEvent(102, kMissedBiteGuideDelay);
}

void FightingViewModel::Fail() {
  if (m_nPhase == -1) return;  // a second report of the same loss (tension and line-out in one frame)
  if (FightingViewController* fighting = m_pFightingVc.get()) FightViewObjects::Show(fighting->m_pStrikeBuff, false);
  BF_Vibration::Fail();
  BF_Sound::Instance().StopNowBgm();
  OnStriking(false);
  ViewStrike(false);
  MinusRarityScore(static_cast<std::uint8_t>(CurrentFishRow().nRarity));
  ShowPauseButton(false);
  // Marks the loss, so a later Fail or DistanceFail in the same cast returns at its first line,
  // and the penalty and event 101 come only once.
  m_nPhase = -1;
  LetFishGo();
  HideFightHud();  // a challenge chain goes on after a fish lost in the fight
  MoveRodAway();
  // Waits for two lengths of the jump clip: a clip of 1.5 s gives 3 s. With no fish or no such
  // clip the length is 0 and the event gets no delay.
  ScheduleEvent(101, 2 * FishClipLength(kFailJumpClip));
}

void FightingViewModel::DistanceFail() {
  if (m_nPhase == -1) return;  // the fish was already lost by tension: that loss stands
  OnStrikeFinished();
  PlayCameraClip("Drug_failed");
  // Must be cleared before the guide opens, as event 511 reads it to choose text 14 over 13. The
  // check at the top keeps an earlier tension loss from being relabelled here.
  m_flagTensionFail = false;
  Fail();
}

void FightingViewModel::LetFishGo() {
  if (FishObject* fish = m_pFish.get()) fish->FishFailJump();
  BF_Sound& sound = BF_Sound::Instance();
  sound.StopEffect(eSound::FX_Rod_Unwind);
  sound.StopEffect(eSound::FX_Rod_Spool);
  if (RodObject* rod = m_pRod.get()) rod->DestroyLine();
}

float FightingViewModel::FishClipLength(const std::string& clip) const {
  const FishObject* fish = m_pFish.get();
  const eng::Animation* animation = fish ? fish->m_pAnimation.get() : nullptr;
  const eng::AnimationClip* found = animation ? animation->GetClip(clip) : nullptr;
  return found ? found->length() : 0;
}

void FightingViewModel::MoveRodAway() {
  RodObject* rod = m_pRod.get();
  if (!rod) return;
  eng::Transform* transform = rod->gameObject()->transform();
  eng::Vector3 position = transform->position();
  // Only x changes, so the rod keeps its height and depth.
  position.x = kOffScreenRodX;
  transform->SetPosition(position);
}

void FightingViewModel::OnFailPopup() {
  FightingViewController* fighting = m_pFightingVc.get();
  if (!fighting) return;
  const tbl_fishInfo row = CurrentFishRow();
  FightViewObjects::ShowCentredRow(fighting->m_pFailStar, row.nRarity, FightViewObjects::kStarSpacing);
  BF_Localization& texts = BF_Localization::Instance();
  FightViewObjects::SetText(fighting->m_pFailFishName,
                            texts.GetTextTbl_fishInfo(StringFormat::Format("tbl_fishInfo_{0}", row.fishID)));
  FightViewObjects::SetText(fighting->m_pFailFishLength, "??.??");
  FightViewObjects::SetText(fighting->m_pFailFishLengthUSAUnit, m_GameSystem->m_flagUSAUnit ? "ft" : "cm");
  // Does nothing if the fish or its anchor is gone; the card then opens without a model.
  ShowFishOnFailCard(*fighting, row);
  FightViewObjects::Show(fighting->m_pFailFish, true);
  FightViewObjects::Show(fighting->m_pEventMark, true);
  for (const auto* mark : {&fighting->m_pEventMarkChallenge, &fighting->m_pEventMarkBoss, &fighting->m_pEventMarkSpecial}) {
    FightViewObjects::Place(*mark, {-550, -210, 0});
  }
  FightViewObjects::Place(fighting->m_pEventMarkWild, {-550, 210, 0});
  BF_Sound::Instance().PlayEffect(eSound::FX_Sea_Ripple, true);
  if (FishObject* fish = m_pFish.get()) {
    if (eng::Animation* animation = fish->m_pAnimation.get()) animation->Play("f_general_swim_1");
  }
}

void FightingViewModel::ShowFishOnFailCard(FightingViewController& fighting, const tbl_fishInfo& row) {
  FishObject* fish = m_pFish.get();
  eng::GameObject* point = fighting.m_pFailFishPos.get();
  if (!fish || !point) return;
  eng::GameObject* model = fish->gameObject();
  BaseFrame::BF_Util::ObjectLayerChange(model, eng::Layers::NameToLayer("UI"));
  fish->HideWaterShadow();
  eng::Transform* transform = model->transform();
  transform->SetParent(point->transform(), false);
  // The model gets a neutral position and scale under the anchor, so where it stands and how large
  // it looks come from the anchor, set below from the fish's row.
  transform->SetLocalPosition(eng::Vector3(0, 0, 0));
  transform->SetLocalRotation(eng::Quaternion::Euler(0, 180, 0));
  transform->SetLocalScale(eng::Vector3(1, 1, 1));
  eng::Transform* place = point->transform();
  // The row's Y is shifted down by 226: a value of 100 puts the anchor at -126.
  FightViewObjects::Place(fighting.m_pFailFishPos, {static_cast<float>(row.fBook_Pop_Position_X),
                                                    static_cast<float>(row.fBook_Pop_Position_Y - 226), -100});
  place->SetLocalRotation(eng::Quaternion::Euler(0, 90, 0));
  const auto scale = static_cast<float>(row.fBook_Pop_Scale);
  place->SetLocalScale(eng::Vector3(scale, scale, scale));
}

void FightingViewModel::OnButtonRetry() {
  // Ignores further taps while a retry is under way. OnRetryOffline or SetReward_Retry releases
  // the guard.
  if (m_bFlagCheck) return;
  m_bFlagCheck = true;
  if (!eng::Device::Reachability().IsReachable()) {
    OnRetryOffline();
    return;
  }
  FightHooks& hooks = FightHooks::Installed();
  if (hooks.logAppEvent) hooks.logAppEvent("AdMob_Retry");
  // The driver hands the retry over 0.4 s after the ad reports that it has closed.
  if (hooks.showFullScreenAd) {
    // The callback only sets a flag for the driver to pick up. Without an ad hook the flag is set
    // at once, since no callback would ever come to set it.
    hooks.showFullScreenAd([] { DataManager::ADRetry_complete = true; });
  } else {
    DataManager::ADRetry_complete = true;
  }
}

void FightingViewModel::OnRetryOffline() {
  BF_PopupManager::OpenNoticePopup(BF_Localization::Instance().GetTextPopup("Popup_7"));
  // Cleared here: a guard left set by one offline tap kept the retry dead for every later loss.
  m_bFlagCheck = false;
}

void FightingViewModel::SetReward_Retry() {
  m_PlayerInfo->m_wRetryFishID = m_PlayerInfo->m_wFishID;
  if (FightingViewController* fighting = m_pFightingVc.get()) FightViewObjects::Show(fighting->m_pFailFish, false);
  // Closing this guide runs action 11, which sets m_flagRetry and returns to Ready, so the fish id
  // must be stored before the guide opens.
  m_wTutorialPhase = kRetryGuidePhase;
  m_wTutorialTextID = kRetryGuideText;
  BF_PopupManager::OnTutorial(true, kRetryGuideText);
  m_bFlagCheck = false;
}

void FightingViewModel::OnButtonGiveUp() {
  DataManager::ADRetry = false;
  GiveUp();
}
