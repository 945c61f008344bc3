/*
 * Handles the numbered events that carry a match from the bite to its result. They come from
 * timers set by ScheduleEvent and from direct calls, and some cases raise further events at once.
 * The bite creates the fish and its event manager and stores them in the page, where later events
 * find them. Landing runs as a timed chain from 1100 through 1102, 1103 and 1104 to 1105, which
 * opens the result. m_nPhase follows along as 2 for the bite, 3 for the fight and 4 for the
 * landing.
 */
#include <string>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/services/Log.h"
#include "engine/world/Camera.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FishObject.h"
#include "fishing/RodObject.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "model/EventMgr.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"
#include "multi/MultiPages.h"
#include "multi/MultiViewController.h"

using BaseFrame::BF_Sound;
using BaseFrame::BF_Vibration;
using BaseFrame::eSound;

namespace {

constexpr float kFishStartY = -0.5f;
constexpr float kSlowMotionScale = 0.05f;
constexpr int kPerfectBonus = 200;
constexpr int kCoolBonus = 100;

}  // namespace

void FightingMultiViewModel::OnCallBackResult(int nValue, eng::Object* /*pObject*/) {
  MultiViewController* page = multiVc.get();
  switch (nValue) {
    case 0: OnBite(); break;
    // Raised 1.5 seconds after the release; clears the cast gauge together with the grade marks.
    case 2:
      if (page) {
        for (const auto* object : {&page->fight.castingPanel, &page->fight.castingPin, &page->fight.castingBar,
                                   &page->fight.tensionPanel, &page->fight.perfect, &page->fight.cool, &page->fight.bonus}) {
          FightViewObjects::Show(*object, false);
        }
      }
      break;
    case 3: OnFightStart(); break;
    case 10: OnCastGrade(true); break;
    case 11: OnCastGrade(false); break;
    case 100: OnReady(); break;
    case 101: OpenResult(); break;
    case 600:
      if (page) page->ReelSpin(4);
      break;
    case 1000:
    case 1001:
      // The manager is created by the bite, so a score event before that has no effect.
      if (page && page->m_pEventMgr) page->m_pEventMgr->PlusEventScore();
      break;
    case 1002:
      if (page) {
        page->OnStriking(true);
        page->ViewStrike(true);
      }
      break;
    case 1003:
      // The phase test keeps a strike end that arrives after OnLanding, which sets phase 4, from
      // vibrating.
      if (m_nPhase == 3 && m_flagDragReel && m_flagStriking) BF_Vibration::Drag();
      if (page) {
        page->OnStriking(false);
        page->ViewStrike(false);
      }
      break;
    case 1004:
      if (page) page->ShowStrikeLight(true);
      break;
    case 1005:
      if (page) page->ShowStrikeLight(false);
      break;
    case 1006: OnCallBackResult(1201, nullptr); break;
    case 1007:
      if (page) page->EndTensionStop();
      OnCallBackResult(1200, nullptr);
      break;
    case 1100: OnLanding(); break;
    case 1102:
      // The slowdown lasts until 1104 sets the scale back to 1, so each link of the chain must
      // schedule the next or the game stays slowed.
      eng::Time::SetTimeScale(kSlowMotionScale);
      ScheduleEvent(1103, 0.05f);
      break;
    case 1103:
      ScheduleEvent(1104, 0.01f);
      break;
    case 1104:
      if (page && page->m_pFish) page->m_pFish->transform()->SetParent(nullptr);
      // Runs OnLanded at once, so the result scene is requested before normal speed returns. The
      // reset below does not depend on a page or fish being there.
      OnCallBackResult(1105, nullptr);
      eng::Time::SetTimeScale(1);
      break;
    case 1105: OnLanded(); break;
    case 1200:
      // A dead fish keeps its icon: neither the normal nor the fever event replaces it.
      if (!page || !page->m_pFish || !page->m_pFish->FishDie()) SetFishIcon("IC_fish_normal");
      break;
    case 1201:
      if (!page || !page->m_pFish || !page->m_pFish->FishDie()) SetFishIcon("IC_fish_fever");
      break;
    case 1202: SetFishIcon("IC_fish_death"); break;
    case 1300:
      BF_Sound::Instance().PlayEffect(eSound::FX_UI_Firework);
      // Reschedules itself, so one 1300 event repeats the firework sound every 2 seconds while the
      // model lives.
      ScheduleEvent(1300, 2);
      break;
    default: break;
  }
}

void FightingMultiViewModel::OnBite() {
  MultiViewController* page = multiVc.get();
  // A fish already on the page makes a second bite do nothing, so a match holds one fish at a
  // time.
  if (!page || page->m_pFish || !playerVm) return;
  BF_Vibration::Bite();
  m_nPhase = 2;
  eng::GameObject* model = eng::Instantiate(page->m_pFishObject);
  // The phase is already 2 at this point, but the page's fish stays empty, which the later events
  // test for.
  if (!model) {
    eng::Log::Error(eng::LogCategory::Contents, "Fish template '" + page->m_pFishObject + "' is missing; no bite in this match");
    return;
  }
  model->SetName(page->m_pFishObject);
  auto* fish = model->AddComponent<FishObject>(playerVm->PlayerBundle);
  // Needs this model to be owned by a shared_ptr; otherwise shared_from_this throws.
  fish->m_pUI = shared_from_this();
  fish->playerVM = playerVm;
  page->m_pFish = fish;
  // Without a rod the fish appears at the origin. The lure gives only x and z; the height is the
  // fixed start value.
  const eng::Vector3 lure = page->m_pRod ? page->m_pRod->GetLurePos() : eng::Vector3::zero();
  model->transform()->SetPosition({lure.x, kFishStartY, lure.z});
  model->transform()->SetRotation(eng::Quaternion::Euler(0, 180, 0));
  BF_Sound::Instance().PlayEffect(eSound::FX_Water_Jump, true);
  // Made a child of the fish model so that it moves along with it, and created before the data
  // block below, which hands it to the fish.
  page->m_pWaterMoveEffect = eng::Instantiate("Effect/Prefabs/Water_Move", model->transform());
  FightViewObjects::Place(page->m_pWaterMoveEffect, {0, 0, 3});
  // m_wFishID must still be the fish whose template path ReleaseCast stored, or the row and the
  // model would differ.
  const tbl_fishInfo row = playerVm->Tables().GetTblFishInfo(m_wFishID);
  SettingFishData data;
  data.pFishTable = row;
  data.pLabelDistance = page->fight.distance;
  data.pSpriteFishIcon = page->fight.fishHud;
  data.pSpriteHP = page->fight.hp;
  data.pLabelDamage = page->fight.damage;
  data.pDanger = page->fight.danger;
  data.pDangerEffect = page->fight.dangerEffect;
  data.pMoveEffect = page->m_pWaterMoveEffect;
  data.pJumpEffect = "Effect/Prefabs/Water_Jumping";
  data.pSplashEffect = "Effect/Prefabs/Water_Splash";
  fish->LoadData(data);
  if (page->m_pRod) page->m_pRod->CatchLure(fish->GetMouthDummy());
  BF_Table::DressFishMaterial(*model, row, playerVm->GetFlagSpecialFish());
  if (page->m_pRod) page->m_pRod->ChangeAnimation(RodObject::kClipBite);
  // The page and the fish share one manager; score events 1000 and 1001 reach it through the page.
  page->m_pEventMgr = std::make_shared<EventMgr>(this, fish, "Multi", playerVm);
  fish->SetEventMgr(page->m_pEventMgr);
  FightViewObjects::Show(page->fight.reelArrow, true);
  page->PlayCamera("Shake_LR");
  page->ViewHook(true);
}

void FightingMultiViewModel::OnFightStart() {
  BF_Sound& sound = BF_Sound::Instance();
  sound.StopEffect(eSound::FX_Sea_Ripple);
  sound.StopNowBgm();
  sound.PlayBgm(eSound::BGM_Fighting_Boss);
  m_nPhase = 3;
  OnCallBackResult(502, nullptr);
}

// A perfect cast sets rate 10 and bonus 200, a cool one 5 and 100. A miss never gets here, so the
// rate keeps the 0 from ResetForMatch.
void FightingMultiViewModel::OnCastGrade(bool perfect) {
  m_wBigFishRate = perfect ? 10 : 5;
  if (playerVm) playerVm->PlayerBundle->MultiGroup.m_MultiAddDamage = perfect ? kPerfectBonus : kCoolBonus;
  BF_Vibration::Casting();
  BF_Sound::Instance().PlayEffect(perfect ? eSound::Voice_Perfect : eSound::Voice_Cool);
  if (MultiViewController* page = multiVc.get()) page->SetCheckCasting(perfect);
}

void FightingMultiViewModel::OnReady() {
  m_nPhase = kPhaseReady;
  if (MultiViewController* page = multiVc.get()) {
    FightViewObjects::Show(page->fight.reelArrow, false);
    FightViewObjects::Show(page->fight.reelButton, true);
  }
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
}

void FightingMultiViewModel::OnLanding() {
  MultiViewController* page = multiVc.get();
  BF_Vibration::Success();
  BF_Sound& sound = BF_Sound::Instance();
  // Page and fish may each be missing. The sounds, the phase change and the timer at the end run
  // regardless, so the match still reaches its result.
  FishObject* fish = page ? page->m_pFish.get() : nullptr;
  if (page) page->m_pLandingFoam = eng::Instantiate("effect/Prefabs/Water_Foam");
  if (fish) fish->FishEventJump();
  sound.StopEffect(eSound::FX_UI_Count);
  if (page) {
    page->HideStrikeMarks();
    page->m_flagStrikingCheck = false;
  }
  // Strike state is cleared together with the phase change, so the strike does not carry on into
  // the landing.
  m_flagStriking = false;
  m_nPhase = 4;
  if (page) {
    FightViewObjects::Show(page->fight.strikeBonus, false);
    page->HideFightHud();
    FightViewObjects::Show(page->fight.reelButton, false);
    page->ReelSpin(0);
  }
  // Returns the camera to its neutral local pose before the landing animation is played below.
  if (eng::Camera* camera = eng::Camera::main()) {
    camera->transform()->SetLocalPosition(eng::Vector3::zero());
    camera->transform()->SetLocalRotation(eng::Quaternion());
  }
  if (fish) fish->CatchFish();
  sound.PlayEffect(eSound::FX_UI_Landing);
  sound.PlayEffect(eSound::FX_Water_Jump);
  sound.StopEffect(eSound::FX_Rod_Unwind);
  sound.StopEffect(eSound::FX_Rod_Spool);
  if (page) {
    page->PlayCamera("Landing");
    // The final damage goes out before the slow motion, which starts 0.9 seconds later with event
    // 1102.
    page->SendFinalDamage();
  }
  ScheduleEvent(1102, 0.9f);
}

void FightingMultiViewModel::OnLanded() {
  MultiViewController* page = multiVc.get();
  if (page && page->m_pLandingFoam) eng::Destroy(page->m_pLandingFoam.get());
  // Success is marked only on this path; event 101 opens the same result page without setting it.
  if (playerVm) playerVm->PlayerBundle->MultiGroup.m_isMultiGameSuccess = true;
  OpenResult();
}

void FightingMultiViewModel::OpenResult() {
  // The page does its leaving work before the scene change is requested.
  if (MultiViewController* page = multiVc.get()) page->LeaveForResult();
  BaseFrame::FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, BaseFrame::ePageUi::MultiResult_Ui);
}

void FightingMultiViewModel::SetFishIcon(const char* animation) {
  MultiViewController* page = multiVc.get();
  if (!page) return;
  // An icon that is not there is skipped, just as a missing page is above.
  if (eng::Image* icon = page->fight.fishIconImage.get()) icon->SetSprite(eng::Graphics::GetSprite(animation));
}
