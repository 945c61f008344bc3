/*
 * Drives the rod: its animations, the thrown lure, the line to it and the landing line. A cast
 * starts in ChangeAnimation, which schedules the throw; ThrowLure creates the lure and has Setting
 * compute its arc, Update moves it through OnFly, and Land reports the splash to the bound model
 * in two delayed calls. CatchLure then ties the line to the fish's mouth, SetTug switches between
 * pull and release, and Reset returns to the ready lure. Init or MultiInit has to run first, as
 * Update does nothing before it. m_nThrowCount ties delayed reports to their cast.
 */
#include "fishing/RodObject.h"

#include <cmath>

#include "data/DataManager.h"
#include "data/tables/BF_Table.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/world/Layers.h"
#include "fishing/FightingViewModel.h"
#include "frame/app/BF_App.h"
#include "frame/sound/BF_Sound.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

namespace {

constexpr int kLineMiddlePoints = 3;
// Turns seconds into line steps: a frame of 1/60 s counts as 1, one of 0.02 s as 1.2.
constexpr float kUpdateRate = 60.0f;
constexpr float kSlowLineRate = 0.0005f;  // the line to a flying or sinking lure trails and sags
constexpr float kThrowDelay = 0.3f;
constexpr float kSplashSpinDelay = 0.4f;
constexpr float kSplashSettledDelay = 1.0f;
constexpr float kIdleSpeed = 0.2f;
constexpr float kBiteSpeed = 0.7f;
constexpr float kShakeFade = 0.3f;
constexpr int kPhaseFight = 3;
const eng::Vector3 kThrowEnd{-0.2f, -0.5f, 10};
const eng::Vector3 kSplashOffset{0, 0.5f, -2};
const eng::Color kLandingLineEndColor{0.4f, 1, 1, 1};

// Checks the registration first, so a model that was never registered yields null and the rod is
// set up without one.
template <class Model>
std::shared_ptr<BaseViewModel> ContainerModel() {
  auto& ioc = BF_App::Ioc();
  if (!ioc.IsRegistered<Model>()) return nullptr;
  return ioc.GetInstance<Model>();
}

}  // namespace

void RodObject::Init() { SetUp(ContainerModel<FightingViewModel>()); }

void RodObject::MultiInit() { SetUp(ContainerModel<FightingMultiViewModel>()); }

void RodObject::SetUp(std::shared_ptr<BaseViewModel> model) {
  m_pUI = std::move(model);
  if (auto bundle = DataManager::Instance().GetPlayerBundle()) {
    // Points at the group inside the bundle but shares ownership of the whole bundle, which keeps
    // the member's memory alive.
    gamesystem = std::shared_ptr<GameSystemGroupBundle>(bundle, &bundle->GameSystemGroup);
  }
  if (BF_App::Ioc().IsRegistered<PlayerViewModel>()) _playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  m_pAnimation = gameObject()->GetComponent<eng::Animation>();
  PlayIdle();
  m_pReelAnimation = m_pReel ? m_pReel->GetComponent<eng::Animation>() : nullptr;
  if (m_pReelAnimation) m_pReelAnimation->Stop();
  NewLine(m_pReadyLure.get(), FishLineMgr::kPhaseReady);
  // The scene lookup by name runs only while no landing line is assigned; a failed lookup leaves
  // it null, and its users check for that.
  if (!m_pLandingLine) {
    if (eng::GameObject* landing = eng::GameObject::Find("LandingLine")) {
      m_pLandingLine = landing->GetComponent<eng::LineRenderer>();
    }
  }
  if (m_pLandingLine) m_pLandingLine->SetEnabled(false);
  SetMaterialTexture();
  m_bInit = true;
}

void RodObject::SetMaterialTexture() {
  if (!_playerVm) return;
  const BF_Table& tables = _playerVm->Tables();
  auto dress = [&](const std::shared_ptr<eng::Material>& material, int itemId) {
    if (!material) return;
    const std::string path = tables.GetTblItem(itemId).szItemTexturePath;
    // An item without a texture leaves the material as the template made it.
    if (!path.empty()) material->SetMainTexture("Item/Texture/" + path);
  };
  dress(m_pRodMaterial, _playerVm->GetEquipRod());
  dress(m_pReelMaterial, _playerVm->GetEquipReel());
  dress(m_pLureMaterial, _playerVm->GetEquipLure());
}

// The number is stored before the switch because the steps read it: OnCallBackResult plays the
// bite only while m_nAniNum is still kClipBite, and Update advances the line at the full rate
// while it is kClipIdle.
void RodObject::ChangeAnimation(int num) {
  m_nAniNum = num;
  switch (num) {
    case kClipIdle:
      m_flagFight = false;
      PlayIdle();
      break;
    case kClipCast:
      // The old line goes at once, while the lure follows kThrowDelay later, when the casting clip
      // is already under way.
      DestroyLine();
      if (m_pAnimation) m_pAnimation->Play("d_casting");
      ScheduleStep(kStepThrow, kThrowDelay);
      break;
    case kClipBite:
      m_flagFight = true;
      if (auto* bite = m_pAnimation ? m_pAnimation->GetState("d_bite") : nullptr) bite->speed = kBiteSpeed;
      OnCallBackResult(kStepBite, nullptr);
      break;
    case kClipFightStart:
    case kClipPull:
      PlayTug();
      break;
    case kClipShake:
      BF_Sound::Instance().PlayEffect(eSound::FX_Rod_Draw);
      if (m_pAnimation) m_pAnimation->CrossFade("d_shake", kShakeFade);
      break;
    case kClipRelease:
      PlayRelease();
      break;
    default:
      break;
  }
}

void RodObject::PlayIdle() {
  if (!m_pAnimation) return;
  if (auto* idle = m_pAnimation->GetState("d_idle")) idle->speed = kIdleSpeed;
  m_pAnimation->Play("d_idle");
}

void RodObject::PlayTug() {
  if (m_pReelAnimation) m_pReelAnimation->Play();
  if (!m_pAnimation) return;
  // PlayRelease leaves this clip at speed -1, so the forward speed has to be restored before each
  // pull.
  if (auto* tug = m_pAnimation->GetState("d_bite_tug")) tug->speed = 1;
  m_pAnimation->Play("d_bite_tug");
  m_pAnimation->PlayQueued("d_tug");
}

// Plays the tug clip backwards from m_fTugAniTime, which Update records each frame. If the pull
// had reached 0.4 s, the rod unbends from 0.4 s down to 0.
void RodObject::PlayRelease() {
  if (m_pReelAnimation) m_pReelAnimation->Stop();
  auto* tug = m_pAnimation ? m_pAnimation->GetState("d_bite_tug") : nullptr;
  if (!tug) return;
  // The rod bends back from where the pull left it; from the clip's end when it never bent.
  tug->speed = -1;
  if (m_fTugAniTime == 0) m_fTugAniTime = tug->length();
  tug->SetTime(m_fTugAniTime);
  m_pAnimation->Play("d_bite_tug");
}

void RodObject::OnCallBackResult(int nValue, eng::Object* /*pObject*/) {
  if (nValue == kStepThrow) {
    ThrowLure();
  } else if (nValue == kStepBite && m_nAniNum == kClipBite && m_pAnimation) {
    m_pAnimation->Play("d_bite");
  }
}

void RodObject::ScheduleStep(int id, float seconds) {
  // The step belongs to this rod: a destroyed rod never throws.
  BF_App::CreateTimeSchedule(
      id, nullptr,
      [rod = eng::Ref<RodObject>(this)](int nValue, eng::Object* pObject) {
        if (rod) rod->OnCallBackResult(nValue, pObject);
      },
      seconds, "TimeScheduleDelegate");
}

void RodObject::ThrowLure() {
  if (m_pReadyLure) m_pReadyLure->SetActive(false);
  if (m_pLure) eng::Destroy(m_pLure.get());
  m_pLure = eng::Instantiate("Prefabs/L00A");
  // An empty object stands in when the prefab cannot be created, so that the steps below and
  // GetLurePos have a lure to work with.
  if (!m_pLure) m_pLure = eng::GameObject::Create("L00A");
  if (gamesystem && gamesystem->m_wLureEffect) {
    m_pEffect = eng::Instantiate("Effect/Prefabs/Lure_effect_fighting_temp", m_pLure->transform());
  }
  const eng::Vector3 tip = m_pLureDummy ? m_pLureDummy->position() : transform()->position();
  m_pLure->transform()->SetPosition(tip);
  m_vStartPos = tip;
  m_vEndPos = kThrowEnd;
  m_fTime = 0;
  // Counted up so that splash reports still pending from an earlier cast no longer match and are
  // dropped.
  ++m_nThrowCount;
  // Needs m_vStartPos and m_vEndPos from above, and OnFly needs its results, so it runs between
  // the two.
  Setting();
  NewLine(m_pLure.get(), FishLineMgr::kPhaseThrown);
  m_flagFly = true;
  m_flagDrawLine = true;
  BF_Sound::Instance().PlayEffect(eSound::FX_Rod_Spool);
  BF_Sound::Instance().PlayEffect(eSound::FX_Rod_Throw);
}

// Derives the arc from its peak: gravity and upward speed are chosen so that the lure rises
// m_fHeight in m_fMaxTime. m_fEndTime is the later root of the height equation, the one on the way
// down. With height 2, time 1 and an end 1.5 below the start, gravity is 4, the upward speed 4 and
// the end time about 2.32. The start has to lie below m_fMaxHeight, since at equal height gravity
// is 0 and is divided by.
void RodObject::Setting() {
  m_fHeight = m_fMaxHeight - m_vStartPos.y;
  m_fEndHeight = m_vEndPos.y - m_vStartPos.y;
  m_fGravity = 2 * m_fHeight / (m_fMaxTime * m_fMaxTime);
  m_fSpeedY = std::sqrt(2 * m_fGravity * m_fHeight);
  m_fEndTime = (2 * m_fSpeedY + std::sqrt(4 * m_fSpeedY * m_fSpeedY - 8 * m_fGravity * m_fEndHeight)) / (2 * m_fGravity);
  m_fSpeedX = (m_vEndPos.x - m_vStartPos.x) / m_fEndTime;
  m_fSpeedZ = (m_vEndPos.z - m_vStartPos.z) / m_fEndTime;
}

// Each position is computed from the start and the total time, not added up step by step, so the
// frame rate does not change the arc. The height test sees the position set on the previous frame:
// the lure is first drawn at or below kLandingHeight, and lands one frame later.
void RodObject::OnFly(float fTime) {
  if (!m_pLure) {
    m_flagFly = false;
    return;
  }
  if (m_pLure->transform()->position().y > kLandingHeight) {
    m_fTime += fTime;
    const auto t = static_cast<float>(m_fTime);
    m_vPos = {m_vStartPos.x + m_fSpeedX * t, m_vStartPos.y + m_fSpeedY * t - m_fGravity * t * t / 2,
              m_vStartPos.z + m_fSpeedZ * t};
    m_pLure->transform()->SetPosition(m_vPos);
    return;
  }
  Land();
}

void RodObject::Land() {
  m_flagFly = false;
  const eng::Vector3 lure = m_pLure->transform()->position();
  if (!m_pPlopEffect.empty()) {
    if (eng::GameObject* splash = eng::Instantiate(m_pPlopEffect)) splash->transform()->SetPosition(lure + kSplashOffset);
  }
  BF_Sound::Instance().PlayEffect(eSound::FX_Water_Plop);
  BF_Sound::Instance().StopEffect(eSound::FX_Rod_Spool);
  // One closure serves both calls and the model tells them apart by the id in nValue. Model and
  // rod are held weakly, so a pending report keeps neither alive.
  auto report = [rod = eng::Ref<RodObject>(this), model = std::weak_ptr<BaseViewModel>(m_pUI),
                 throwCount = m_nThrowCount](int nValue, eng::Object* pObject) {
    // Dropped once the rod is gone, reset for another cast, or bound to another model.
    auto bound = model.lock();
    if (!rod || !bound || rod->m_pUI != bound || rod->m_nThrowCount != throwCount) return;
    bound->OnCallBackResult(nValue, pObject);
  };
  BF_App::CreateTimeSchedule(kCallSplashSpin, nullptr, report, kSplashSpinDelay, "TimeScheduleDelegate");
  BF_App::CreateTimeSchedule(kCallSplashSettled, nullptr, report, kSplashSettledDelay, "TimeScheduleDelegate");
}

// Not a plain getter: without a lure it performs the throw step on the spot, with its sounds and
// new line, and returns the starting position.
eng::Vector3 RodObject::GetLurePos() {
  if (!m_pLure) OnCallBackResult(kStepThrow, nullptr);
  return m_pLure->transform()->position();
}

// The line is moved to the mouth before the lure is destroyed, so it is never left tied to an
// object that is going away. An existing line manager is reused here, whereas NewLine clears and
// replaces it.
void RodObject::CatchLure(eng::Transform* MouthDummy) {
  eng::GameObject* mouth = MouthDummy ? MouthDummy->gameObject() : nullptr;
  eng::GameObject* tip = m_pLureDummy ? m_pLureDummy->gameObject() : gameObject();
  if (m_pLineMgr) {
    m_pLineMgr->SetUp(tip, mouth, FishLineMgr::kPhaseFish, kLineMiddlePoints);
  } else {
    m_pLineMgr = FishLineMgr::Create(tip, mouth, FishLineMgr::kPhaseFish, kLineMiddlePoints);
  }
  if (m_pLure) eng::Destroy(m_pLure.get());
  m_pLure.reset();
}

void RodObject::CastingLure() { NewLine(m_pReadyLure.get(), FishLineMgr::kPhaseThrown); }

// The old line is cleared before its manager is replaced. Without a lure dummy the line starts at
// the rod's own object.
void RodObject::NewLine(eng::GameObject* end, int phase) {
  if (m_pLineMgr) m_pLineMgr->Clear();
  eng::GameObject* tip = m_pLureDummy ? m_pLureDummy->gameObject() : gameObject();
  m_pLineMgr = FishLineMgr::Create(tip, end, phase, kLineMiddlePoints);
}

void RodObject::Reset() {
  if (m_pReelAnimation) m_pReelAnimation->Stop();
  m_fTime = 0;
  m_flagFly = false;
  m_flagDrawLine = false;
  // Also raised here, not just in ThrowLure, so that a splash of the abandoned cast is not
  // reported while the rod is ready again.
  ++m_nThrowCount;
  // A lure left in the water by a missed bite goes with the cast.
  if (m_pLure) eng::Destroy(m_pLure.get());
  m_pLure.reset();
  NewLine(m_pReadyLure.get(), FishLineMgr::kPhaseReady);
  if (m_pReadyLure) m_pReadyLure->SetActive(true);
  if (m_pLandingLine) m_pLandingLine->SetEnabled(false);
  m_flagLanding = false;
}

// Only a release clears the pull time and the shake mark; calling it again with true restarts the
// clip, but the time goes on counting.
void RodObject::SetTug(bool flagTug) {
  m_flagTug = flagTug;
  if (flagTug) {
    ChangeAnimation(kClipPull);
    return;
  }
  m_flagShakeCheck = false;
  m_fTugTime = 0;
  ChangeAnimation(kClipRelease);
}

void RodObject::DestroyLine() {
  if (m_pLineMgr) m_pLineMgr->Clear();
}

bool RodObject::IsRodShake() const { return m_pAnimation && m_pAnimation->IsPlaying("d_shake"); }

void RodObject::SetLandingLine(eng::Transform* MouthDummy) {
  if (!m_pLandingLine) return;
  m_pLandingLine->SetEnabled(true);
  m_pMouthDummy = MouthDummy;
  m_flagLanding = true;
  m_pLandingLine->SetSharedMaterial(FishLineMgr::LineMaterial());
  m_pLandingLine->startColor = eng::Color::white();
  m_pLandingLine->endColor = kLandingLineEndColor;
  // Without a mouth both ends coincide and the line has no length. Update later moves only point
  // 1, the mouth's end, and point 0 stays where it is set here.
  const eng::Vector3 from = m_pLandingLine->transform()->position();
  const eng::Vector3 to = MouthDummy ? MouthDummy->position() : from;
  m_pLandingLine->SetPositions(std::vector<eng::Vector3>{from, to});
  m_pLandingLine->gameObject()->layer = eng::Layers::NameToLayer("UI");
}

void RodObject::Update() {
  if (!m_bInit) return;
  const float dt = eng::Time::deltaTime();
  if (m_flagFly) OnFly(dt);
  if (m_pLineMgr && m_nAniNum == kClipIdle) m_pLineMgr->OnUpdate(dt * kUpdateRate);
  // The slow rate applies until a bite sets m_flagFight: a frame of 0.02 s then advances the line
  // by 0.0006 instead of 1.2.
  if (m_pLineMgr && m_flagDrawLine) m_pLineMgr->OnUpdate(m_flagFight ? dt * kUpdateRate : dt * kUpdateRate * kSlowLineRate);
  if (m_flagLanding && m_pMouthDummy && m_pLandingLine) m_pLandingLine->SetPosition(1, m_pMouthDummy->position());
  if (m_pAnimation) {
    // Recorded every frame so that PlayRelease knows how far the rod was bent when the pull ended.
    if (auto* tug = m_pAnimation->GetState("d_bite_tug")) m_fTugAniTime = tug->time();
  }
  // Once a pull has lasted kShakeAfter seconds in the fight phase the rod shakes, a single time
  // per pull, because m_flagShakeCheck stays set until SetTug(false).
  if (ModelPhase() == kPhaseFight && !m_flagShakeCheck && m_flagTug) {
    m_fTugTime += dt;
    if (m_fTugTime >= kShakeAfter) {
      m_flagShakeCheck = true;
      ChangeAnimation(kClipShake);
    }
  }
}

// Without a model the phase reads 0, which is not the fight phase, so the rod does not start
// shaking by itself.
int RodObject::ModelPhase() const { return m_pUI ? m_pUI->m_nPhase : 0; }
