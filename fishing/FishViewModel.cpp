/*
 * Applies the shared fight rules to a scene fish on behalf of a model that has no update of its
 * own. AttachTo has to come before LoadData, since the fish's transform is reached through the
 * animation player found there. The remaining methods supply the sounds, buffs and scheduling that
 * FishFightRules asks for.
 */
#include "fishing/FishViewModel.h"

#include "fishing/FightingViewModel.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/Log.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

FishViewModel::FishViewModel(std::shared_ptr<PlayerBundleV1> bundle) : MyChar(std::move(bundle)) {
  auto& ioc = BF_App::Ioc();
  if (ioc.IsRegistered<PlayerViewModel>()) playerVM = ioc.GetInstance<PlayerViewModel>();
  // Without a registered fight model fightingVM stays null, and FightModel() then returns null to
  // the shared rules.
  if (ioc.IsRegistered<FightingViewModel>()) fightingVM = ioc.GetInstance<FightingViewModel>();
}

void FishViewModel::AttachTo(eng::GameObject& fish) {
  m_pAnimation = fish.GetComponent<eng::Animation>();
  if (!m_pAnimation) m_pAnimation = fish.AddComponent<eng::Animation>();
}

void FishViewModel::LoadData(const SettingFishData& data) {
  if (!FishTransform() || !playerVM || !MyChar) {
    Log::Error(LogCategory::Contents, "FishViewModel.LoadData: no fish, player model or bundle; nothing is set up");
    return;
  }
  // A match is recognised by the page in front, not by the scene name as in FishObject.
  if (BaseFrame::FlowNavigationHelper::IsForegroundUi(kMatchPage)) {
    VSMode = true;
    m_pUI = kMatchPage;
  }
  LoadFish(data);
}

// ---- where the twin differs from the fish object ----

BaseViewModel* FishViewModel::FightModel() const { return fightingVM.get(); }

float FishViewModel::AttackSumBuff() const {
  // Secret mode switches this buff off; otherwise the first aquarium buff counts with its own
  // sign, and an empty list gives 0.
  if (MyChar->GameSystemGroup.m_secretMode) return 0;
  const auto& aqua = MyChar->AquaGroup.m_AquariumBuff;
  return aqua.empty() ? 0.0f : static_cast<float>(aqua[0]);
}

float FishViewModel::ReelSpeedBuff() const { return static_cast<float>(playerVM->GetSpecialBuffItem(2)); }

// ---- jumps and struggles ----

void FishViewModel::JumpSounds(bool /*escape*/) { BF_Sound::Instance().PlayEffect(eSound::FX_Water_Jump); }

void FishViewModel::Schedule(int id, float seconds) {
  // The schedule holds the model weakly: a model dropped by the container hears nothing more.
  BF_App::CreateTimeSchedule(
      id, nullptr,
      [model = weak_from_this()](int nValue, eng::Object* pObject) {
        // Calls arrive only if a shared_ptr owns the model; otherwise weak_from_this() is empty
        // and lock() fails.
        if (auto alive = model.lock()) alive->OnCallBackResult(nValue, pObject);
      },
      seconds, "TimeScheduleDelegate");
}

void FishViewModel::PlayStruggle() {
  if (m_pAnimation && m_pAnimation->IsPlaying(kStruggleClip)) return;
  PlayCatchStruggle();
}
