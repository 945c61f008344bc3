#pragma once
#include <array>
#include <memory>
#include <string>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/tbl_fishInfo.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/BaseViewModel.h"
#include "fishing/FishFightRules.h"
#include "fishing/SettingFishData.h"

class EventMgr;
class PlayerViewModel;

// The hooked fish of one cast: hit points, line distance, position on the water, jumps and its
// part of the HUD. Reports hits, events, death, landing and line-out to the fight model.
// Depth z runs from 2.5 (at the boat) to m_fMaxVFos (far away); rates are per 1/60 s.
class FishObject : public eng::Behaviour, public FishFightRules<FishObject> {
 public:
  // Where the landed fish is shown off on the result card, before the interface camera.
  static constexpr eng::Vector3 kViewPosition{-0.24f, 0.52f, 1};
  static constexpr const char* kJumpClip = "f_general_fighting_jump_1";
  static constexpr const char* kSwimClip = "f_general_swim_1";
  static constexpr const char* kStruggleClip = "f_general_landing_struggle_1";
  static constexpr const char* kIdleClip = "f_general_landing_idle_1";
  // The model's child that is its shadow in the water.
  static constexpr const char* kWaterShadow = "Shadow";

  FishObject() = default;
  explicit FishObject(std::shared_ptr<PlayerBundleV1> bundle) : MyChar(std::move(bundle)) {}

  // Set-up, once, right after the fight model spawned the fish.
  void LoadData(const SettingFishData& data);

  void SetFishViewMode();
  // Out of the water, on a card, the fish casts no shadow under it.
  void HideWaterShadow();
  void PlayCatchStruggle();
  void PlayStruggle();

  // The fish's own time schedules (ids 1, 2, 3, 5, 6) and the struggle sound (10).
  void OnCallBackResult(int nValue, eng::Object* pObject);

  std::shared_ptr<PlayerBundleV1> MyChar;
  std::shared_ptr<BaseViewModel> m_pUI;
  std::shared_ptr<PlayerViewModel> playerVM;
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

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class FishFightRules<FishObject>;
  static constexpr bool kPlainStrikeLessLevel = false;
  static constexpr const char* kSixthClipPath = "FishAni_new/f_general_landing_struggle_1";
  static constexpr double kTotalDamageUnit = 1000;

  eng::Transform* FishTransform() const { return transform(); }
  BaseViewModel* FightModel() const { return m_pUI.get(); }
  float AttackSumBuff() const;
  float ReelSpeedBuff() const { return 0; }
  void AddMatchDamage(int damage);
  void SetFishUI(const SettingFishData& data);
  void UpdateApproach(float dt);
  void UpdateRunOut(float dt);
  void UpdateFight(float dt);
  void UpdateFightHud();
  void UpdateCameraTarget();
  float StartDistance() const;
  void JumpSounds(bool escape);
  void Schedule(int id, float seconds);
};
