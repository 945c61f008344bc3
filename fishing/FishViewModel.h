#pragma once
#include <array>
#include <memory>
#include <string>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/tbl_fishInfo.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/FishFightRules.h"
#include "fishing/SettingFishData.h"

class EventMgr;
class FightingViewModel;
class PlayerViewModel;

// The hooked fish written as a model the app container creates over the player bundle: the fish
// object's fields and operations, with its own clip names, quieter jumps and a few formulas of its
// own. It has no frame of its own; it acts only when an operation is called, on the scene fish it
// is attached to. Callbacks go to the fight model of the container.
class FishViewModel : public FishFightRules<FishViewModel>, public std::enable_shared_from_this<FishViewModel> {
 public:
  // The screen whose being in front makes the set-up a match.
  static constexpr const char* kMatchPage = "Fishing_multi";
  // Where the landed fish is shown off on the result card.
  static constexpr eng::Vector3 kViewPosition{-0.24f, 0.52f, -0.26f};
  static constexpr const char* kJumpClip = "f_fightingjump";
  static constexpr const char* kSwimClip = "f_swim";
  static constexpr const char* kStruggleClip = "f_struggle";
  static constexpr const char* kIdleClip = "f_idle";

  // Takes the player and fight models from the app container.
  explicit FishViewModel(std::shared_ptr<PlayerBundleV1> bundle);

  // The scene fish the operations move; the model reaches it through its animation player.
  void AttachTo(eng::GameObject& fish);
  // Set-up, once the fish is attached.
  void LoadData(const SettingFishData& data);

  void PlayStruggle();

  // The model's own time schedules (ids 1, 2, 3, 5, 6); all silent.
  void OnCallBackResult(int nValue, eng::Object* /*pObject*/) { JumpStep(nValue); }

  std::shared_ptr<PlayerBundleV1> MyChar;
  std::string m_pUI;                // the match page's name in match mode
  std::shared_ptr<PlayerViewModel> playerVM;
  std::shared_ptr<FightingViewModel> fightingVM;
  tbl_fishInfo m_pFishInfo;
  std::shared_ptr<EventMgr> m_pEventMgr;
  std::array<std::shared_ptr<const eng::AnimationClip>, 6> m_pAnimationClips;
  eng::Ref<eng::Animation> m_pAnimation;
  eng::Ref<eng::Transform> m_pMouthDummy;
  eng::Vector3 m_vFishPos;
  float m_fFishSpeed = 0.02f;       // lateral speed per 1/60 s; its sign flips
  double m_fFishDirTime = 0;        // s until the next direction change
  double m_fFishDirTimer = 0;       // s since the last direction change
  int m_nStatus = kApproach;
  bool m_flagTug = false;           // the player is reeling
  float m_fDistance = 100;          // m of line
  float m_fHpDistance = 0;          // 1 below 30 % HP, 2 below 10 %; never reset
  int m_nMaxHp = 100;
  int m_nHp = 100;
  float m_fStartDistance = 0;       // m at which the fight starts
  float m_fDieDistance = 0;         // m when the HP reached 0
  eng::Ref<eng::Text> m_pUILabelDistance;
  eng::Ref<eng::GameObject> m_pDanger;
  eng::Ref<eng::GameObject> m_pDangerEffect;
  eng::Ref<eng::Image> m_pUISpriteFishIcon;
  eng::Ref<eng::Image> m_pUISpriteFishHP;
  eng::Ref<eng::Text> m_pUILabelDamage;
  double m_fDamageDisplayTime = 0;  // s the damage number has shown
  float m_fTimeControlValue = 1;    // +1 per 30 s of fight
  double m_fGameTime = 0;           // s since the last strengthening
  double m_fAttackTime = 0;         // s since the last hit
  int m_nDamage = 0;
  int m_nEventFishHp = 0;           // damage summed towards the next event step
  double m_fFishMoveTime = 0;       // run-out progress, 0 to 1
  double m_fTotalDamageTime = 0;    // match damage counter blend
  bool m_flagCheckCameraLookAt = false;
  eng::Ref<eng::GameObject> m_pLookTarget;
  eng::Ref<eng::GameObject> m_pMoveEffect;
  std::string m_pJumpEffect;        // template names
  std::string m_pSplashEffect;
  eng::Ref<eng::GameObject> m_pFishPosAni;
  float m_fMaxVFos = 23;
  float m_fMaxLineDistance = 0;     // m; the line runs out here
  bool VSMode = false;              // match mode
  float m_fCrazyValue = 1;          // match attack-interval factor
  float m_fMultiGameTime = 0;
  float m_fMultiTimeDmg = 0;

 private:
  friend class FishFightRules<FishViewModel>;
  static constexpr bool kPlainStrikeLessLevel = true;
  static constexpr const char* kSixthClipPath = "FishAni/f_landingjump";
  static constexpr double kTotalDamageUnit = 100;

  eng::Transform* FishTransform() const { return m_pAnimation ? m_pAnimation->transform() : nullptr; }
  BaseViewModel* FightModel() const;
  float AttackSumBuff() const;
  float ReelSpeedBuff() const;
  void AddMatchDamage(int damage) { MyChar->MultiGroup.m_MultiTotalDamage += damage; }
  // Only takes the handles: the twin leaves the danger marker and the label as they are.
  void SetFishUI(const SettingFishData& data) { StoreHudHandles(data); }
  // The twin's only jump sound is the splash into the water, for the jump and the escape alike.
  void JumpSounds(bool escape);
  void Schedule(int id, float seconds);
};
