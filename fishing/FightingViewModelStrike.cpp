/*
 * Drives the strike and gauge visuals of a fight: the tension gauge's position, the reel, the
 * strike banner and its lights. Callers pick an effect by a type number or an on/off flag, and the
 * methods act on the widgets of m_pFightingVc, which may be absent. The gauge shake and reel
 * wobble advance by frame time, so they need a call per frame while they last; their timers and
 * directions live in members. OnStriking(false) clears away what a strike left running and starts
 * the boost that the tension gauge gets afterwards.
 */
#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishObject.h"
#include "fishing/RodObject.h"
#include "frame/localization/BF_Localization.h"
#include "frame/sound/BF_Sound.h"
#include "model/EventMgr.h"

using BaseFrame::BF_Localization;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;
using BaseFrame::eTextCategory;

namespace {

// Seconds before the shake turns round; at 60 units a second each sweep covers a little over 4
// units.
constexpr double kGaugeShakePeriod = 0.07;
constexpr double kReelWobblePeriod = 0.1;
constexpr float kBannerSlideTime = 0.2f;
// Local position the rod is given when a strike ends, wherever the strike had moved it.
const eng::Vector3 kRodRest{-0.218f, 0.388f, -0.442f};
const eng::Color kStrikeText{0.40392157f, 0.9882353f, 1};
const eng::Color kStrikeDot{0.2627451f, 0.36078432f, 1};
const eng::Color kCrazyText{1, 0.9882353f, 0.654902f};
const eng::Color kCrazyDot{1, 0.4392157f, 0.17254902f};
const eng::Color kCrazyLight{1, 0.9411765f, 0};

void ScaleLabel(const eng::Ref<eng::Text>& label, float scale) {
  if (eng::Text* text = label.get()) text->gameObject()->transform()->SetLocalScale({scale, scale, scale});
}

}  // namespace

// Works on m_vTensionPos and writes it to the gauge at the end. Type 2 returns earlier, because
// there a tween owns the position. Type 3 shakes sideways; type 4 ends the shake by centring x and
// leaves y alone. An unknown type changes nothing.
void FightingViewModel::UpdateTensionUIPosEffect(int nType) {
  FightingViewController* fighting = m_pFightingVc.get();
  const eng::Ref<eng::GameObject> gauge = fighting ? fighting->m_pTensionUI : nullptr;
  const float dt = eng::Time::deltaTime();
  switch (nType) {
    case 0:
      m_vTensionPos = eng::Vector3::zero();
      m_fTensionEffectTime = 0;
      break;
    case 1:
      // Sinks 36 units a second and stops at -60, so the way down from 0 takes about 1.7 seconds.
      // Clearing the tween flag lets type 2 slide the gauge up again later.
      m_vTensionPos.y = std::max(m_vTensionPos.y - 0.6f * dt * 60, -60.0f);
      m_flagTensionTweenCheck = false;
      break;
    case 2:
      if (!m_flagTensionTweenCheck && gauge) {
        m_flagTensionTweenCheck = true;
        FightViewObjects::Slide(gauge, eng::Vector3::zero(), kBannerSlideTime, eng::Ease::Linear);
        BF_Sound::Instance().PlayEffect(eSound::FX_UI_Tension_Up);
      }
      // Follows the tween, so that the next type carries on from where the gauge really is.
      if (gauge) m_vTensionPos = FightViewObjects::Position(gauge);
      return;
    case 3: ShakeGauge(dt); break;
    case 4:
      m_vTensionPos.x = 0;
      m_fTensionEffectTime = 0;
      m_pShakePlusDistance = 0;
      BF_Sound::Instance().StopEffect(eSound::FX_UI_Count);
      if (fighting) ScaleLabel(fighting->m_pUILabelDistance, 1);
      break;
    default: return;
  }
  FightViewObjects::Place(gauge, m_vTensionPos);
}

void FightingViewModel::ShakeGauge(float dt) {
  m_fTensionEffectTime += dt;
  if (m_fTensionEffectTime > kGaugeShakePeriod) {
    m_fTensionEffectTime = 0;
    m_flagTensionShakeLeft = !m_flagTensionShakeLeft;
  }
  m_vTensionPos.x += (m_flagTensionShakeLeft ? -60 : 60) * dt;
  // Read by the tension and distance rules: 1 lowers the gauge's rate factor by 0.1 and adds the
  // fish's dexterity to the pull of a tug. It is set before the return below, so it holds during a
  // strike too.
  m_pShakePlusDistance = 1;
  const FishObject* fish = m_pFish.get();
  if (m_flagStriking || (fish && fish->FishDie())) return;
  FightingViewController* fighting = m_pFightingVc.get();
  if (m_pEventMgr && m_pEventMgr->m_flagTensionStop) {
    BF_Sound::Instance().StopEffect(eSound::FX_UI_Count);
    if (fighting) ScaleLabel(fighting->m_pUILabelDistance, 1);
    return;
  }
  // The flag lets the count sound start once instead of on every frame of the shake.
  if (!m_flagRodShakeSoundCheck) {
    m_flagRodShakeSoundCheck = true;
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count);
  }
  if (fighting) ScaleLabel(fighting->m_pUILabelDistance, 1.7f);
}

// Types 1, 2 and 4 spin by tween and type 3 wobbles by hand. Type 2 alone enlarges the reel and
// shows the blur. The scale is set before the type is looked at, so an unknown type still returns
// it to 1 but leaves spin and blur as they were.
void FightingViewModel::ReelSpin(int nType) {
  FightingViewController* fighting = m_pFightingVc.get();
  if (!fighting) return;
  auto showBlur = [fighting](bool shown) {
    for (const auto& blur : fighting->m_pReelSpinBlur) FightViewObjects::Show(blur, shown);
  };
  const float scale = nType == 2 ? 1.1f : 1.0f;
  FightViewObjects::Scale(fighting->m_pReel, {scale, scale, scale});
  switch (nType) {
    case 1: FightViewObjects::Spin(fighting->m_pUITweenRotationReelSpin, 0.65f); break;
    case 2: FightViewObjects::Spin(fighting->m_pUITweenRotationReelSpin, 0.3f); break;
    case 3: WobbleReel(*fighting); break;
    case 4: FightViewObjects::Spin(fighting->m_pUITweenRotationReelSpin, 10); break;
    default: return;
  }
  showBlur(nType == 2);
}

void FightingViewModel::WobbleReel(FightingViewController& fighting) {
  eng::GameObject* spinner = fighting.m_pUITweenRotationReelSpin.get();
  if (!spinner) return;
  // The spin tween must rest while the angle is written by hand; a later type 1, 2 or 4 calls Spin
  // again.
  eng::Tween::Pause(spinner->transform());
  const float dt = eng::Time::deltaTime();
  m_fReelSpinTime += dt;
  if (m_fReelSpinTime > kReelWobblePeriod) {
    m_fReelSpinTime = 0;
    m_flagReelSpinPlus = !m_flagReelSpinPlus;
  }
  if (eng::Image* image = fighting.m_pRealSpin.get()) {
    eng::Transform* transform = image->gameObject()->transform();
    // 240 degrees a second, turning round after about 0.1 seconds, gives sweeps of roughly 24
    // degrees at any frame rate.
    m_fReelWobbleAngle += (m_flagReelSpinPlus ? 4 : -4) * dt * 60;
    transform->SetLocalRotation(eng::Quaternion::Euler(0, 0, m_fReelWobbleAngle));
  }
}

// Starting only shows the arrow and the point. Ending is accepted in phase 3 alone and can be
// repeated: the boost is given just when a strike was really running.
void FightingViewModel::OnStriking(bool flag) {
  FightingViewController* fighting = m_pFightingVc.get();
  if (flag) {
    if (fighting) {
      FightViewObjects::Show(fighting->m_pStrikeStartArrow, true);
      FightViewObjects::Show(fighting->m_pStrikingPoint, true);
    }
    return;
  }
  if (m_nPhase != 3) return;
  if (fighting) {
    for (const auto* object : {&fighting->m_pStrikeStartArrow, &fighting->m_pStrikingPoint,
                               &fighting->m_pStrikeEndArrow, &fighting->m_pStrikeLight,
                               &fighting->m_pStrikeFishIconBackImg}) {
      FightViewObjects::Show(*object, false);
    }
    // The pulse loops without end, so hiding the icon would not stop it.
    if (fighting->m_pStrikeFishIconScale) eng::Tween::Kill(fighting->m_pStrikeFishIconScale->transform());
    ScaleLabel(fighting->m_pUILabelDistance, 1);
  }
  if (eng::Animation* camera = m_pCameraAni.get()) camera->Stop("Strike");
  // Has to come before m_flagStriking is cleared, since that flag tells whether a boost is due;
  // false selects the strike's boost of 3.
  if (m_flagStriking) StartAfterStopBoost(false);
  m_flagStriking = false;
  m_flagStrikingCheck = false;
  ReelSpin(1);
  if (RodObject* rod = m_pRod.get()) rod->gameObject()->transform()->SetLocalPosition(kRodRest);
  if (m_pWaterFoamEffect) eng::Destroy(m_pWaterFoamEffect.get());
  BF_Sound& sound = BF_Sound::Instance();
  sound.StopEffect(eSound::FX_SK_Push);
  sound.StopEffect(eSound::FX_UI_Count);
  m_flagStrikingVoice = false;
}

// The banner moves between x 600 (away) and x 0 (in view) and keeps its own y. It is switched on
// before sliding in; sliding out leaves it active.
void FightingViewModel::ViewStrike(bool flagView) {
  FightingViewController* fighting = m_pFightingVc.get();
  if (!fighting || !fighting->m_pStrike) return;
  const eng::Ref<eng::GameObject>& banner = fighting->m_pStrike;
  const float y = FightViewObjects::Position(banner).y;
  if (!flagView) {
    FightViewObjects::Slide(banner, {600, y, 0}, kBannerSlideTime, eng::Ease::OutCubic);
    return;
  }
  // A power strike of -1 selects the crazy text and colours; without an event manager the ordinary
  // look is used.
  const bool crazy = m_pEventMgr && m_pEventMgr->m_fPowerStrike == -1;
  if (eng::Text* label = fighting->m_pUILabelStrike.get()) {
    label->text = BF_Localization::Instance().GetText(crazy ? "Ingame_Comment_Crazy" : "Ingame_Comment_Strike",
                                                     eTextCategory::Ingame);
    label->color = crazy ? kCrazyText : kStrikeText;
  }
  if (eng::GameObject* dot = fighting->Sprite_Dot.get()) {
    if (auto* image = dot->GetComponent<eng::Image>()) image->color = crazy ? kCrazyDot : kStrikeDot;
  }
  banner->SetActive(true);
  FightViewObjects::Slide(banner, {0, y, 0}, kBannerSlideTime, eng::Ease::OutCubic);
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Event);
}

void FightingViewModel::ShowStrikeLight(bool flagView) {
  FightingViewController* fighting = m_pFightingVc.get();
  if (!fighting) return;
  FightViewObjects::Show(fighting->m_pStrikeLight, flagView);
  FightViewObjects::Show(fighting->m_pStrikeFishIconBackImg, flagView);
  eng::GameObject* pulse = fighting->m_pStrikeFishIconScale.get();
  if (!flagView) {
    if (pulse) eng::Tween::Kill(pulse->transform());
    return;
  }
  const bool crazy = m_pEventMgr && m_pEventMgr->m_fPowerStrike == -1;
  if (eng::GameObject* light = fighting->m_pStrikeLight.get()) {
    if (auto* image = light->GetComponent<eng::Image>()) image->color = crazy ? kCrazyLight : eng::Color::white();
  }
  if (pulse) {
    // Killing the old tween and resetting the scale makes a repeated call start one fresh pulse
    // from 1, not a second one on top. It grows to 1.2 in 0.3 seconds and back in the same time.
    eng::Tween::Kill(pulse->transform());
    pulse->transform()->SetLocalScale({1, 1, 1});
    eng::Tween::Scale(pulse->transform(), {1.2f, 1.2f, 1.2f}, 0.3f).SetLoops(-1, eng::LoopType::Yoyo);
  }
}

void FightingViewModel::CreateStrikeBuffLight() {
  FightingViewController* fighting = m_pFightingVc.get();
  if (!fighting || !fighting->m_pStrikeEndArrow) return;
  const std::string& name = fighting->m_pStrikeBuffLightObject.empty()
                                ? std::string(FightingViewController::kStrikeBuffLightTemplate)
                                : fighting->m_pStrikeBuffLightObject;
  eng::GameObject* light = eng::Instantiate(name, fighting->m_pStrikeEndArrow->transform());
  if (!light) return;
  fighting->m_plistStrikeBuffLight.emplace_back(light);
  // The 434 is applied while the light is still a child of the end arrow; only then does it move
  // under the gauge. Swapping the two steps would measure the offset from another parent.
  FightViewObjects::Place(light, {0, 434, 0});
  if (fighting->m_pTensionUI) light->transform()->SetParent(fighting->m_pTensionUI->transform(), true);
}
