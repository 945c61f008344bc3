#pragma once
#include <memory>
#include <string>

#include "data/bundle/GameSystemGroupBundle.h"
#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Material.h"
#include "fishing/BaseViewModel.h"
#include "fishing/FishLineMgr.h"

class PlayerViewModel;

// The fishing rod of the fishing spot: its clips, the lure's throw to a fixed landing point, the
// splash report, the line from the tip to the lure or fish, the shake of a long pull and the
// straight landing line.
class RodObject : public eng::Behaviour {
 public:
  // Clip numbers for ChangeAnimation.
  static constexpr int kClipIdle = 0;
  static constexpr int kClipCast = 1;
  static constexpr int kClipBite = 2;
  static constexpr int kClipFightStart = 3;
  static constexpr int kClipPull = 4;
  static constexpr int kClipShake = 5;
  static constexpr int kClipRelease = 6;

  // Steps of the rod's own callback and the ids it sends its fight model on the splash.
  static constexpr int kStepBite = 0;
  static constexpr int kStepThrow = 1;
  static constexpr int kCallSplashSpin = 600;
  static constexpr int kCallSplashSettled = 501;

  static constexpr float kShakeAfter = 1.7f;  // s of one continuous pull in the fight
  static constexpr float kLandingHeight = -0.5f;

  void Init();
  void MultiInit();
  // The set-up of both, bound to the given fight model (tests and the match page bind their own).
  void SetUp(std::shared_ptr<BaseViewModel> model);
  void SetMaterialTexture();
  void ChangeAnimation(int num);
  void OnCallBackResult(int nValue, eng::Object* pObject);
  void Setting();
  void OnFly(float fTime);
  bool GetIsFly() const { return m_flagFly; }
  eng::Vector3 GetLurePos();
  void CatchLure(eng::Transform* MouthDummy);
  void CastingLure();
  void Reset();
  void SetTug(bool flagTug);
  void DestroyLine();
  bool IsRodShake() const;
  void SetLandingLine(eng::Transform* MouthDummy);
  void SetEffect(std::string pPlopEffect) { m_pPlopEffect = std::move(pPlopEffect); }

  std::shared_ptr<BaseViewModel> m_pUI;
  eng::Ref<eng::Animation> m_pAnimation;
  int m_nAniNum = 0;
  eng::Ref<eng::Transform> m_pLureDummy;       // the rod tip
  eng::Ref<eng::Transform> m_pReadyLureDummy;  // unused
  eng::Ref<eng::GameObject> m_pReadyLure;      // hangs at the tip between casts
  eng::Ref<eng::GameObject> m_pLure;           // the thrown lure of this cast
  eng::Ref<eng::GameObject> m_pEffect;         // lure-effect particle on the thrown lure
  eng::Vector3 m_vStartPos;
  eng::Vector3 m_vEndPos{-0.2f, -0.5f, 10};
  eng::Vector3 m_vPos;
  float m_fSpeedX = 0, m_fSpeedY = 0, m_fSpeedZ = 0;  // units per s
  float m_fGravity = 0;
  float m_fEndTime = 0;
  float m_fMaxHeight = 4;  // world height of the apex
  float m_fHeight = 0;
  float m_fEndHeight = 0;
  double m_fTime = 0;  // s since the throw began
  float m_fMaxTime = 0.73f;  // s to the apex
  float m_fPlusGravity = 0;
  bool m_flagFly = false;
  bool m_flagDrawLine = false;
  bool m_flagFight = false;
  std::shared_ptr<FishLineMgr> m_pLineMgr;
  eng::Ref<eng::GameObject> m_pReel;
  eng::Ref<eng::Animation> m_pReelAnimation;
  bool m_flagTug = false;
  bool m_flagFirstTug = true;
  float m_fTugAniTime = 0;
  double m_fTugTime = 0;  // s of the current pull in the fight
  bool m_flagShakeCheck = false;
  eng::Ref<eng::LineRenderer> m_pLandingLine;
  bool m_flagLanding = false;
  eng::Ref<eng::Transform> m_pMouthDummy;
  std::string m_pPlopEffect;  // splash template name
  std::shared_ptr<eng::Material> m_pRodMaterial, m_pReelMaterial, m_pLureMaterial;
  std::shared_ptr<PlayerViewModel> _playerVm;
  std::shared_ptr<GameSystemGroupBundle> gamesystem;  // the current bundle's group; keeps the bundle alive
  bool m_bInit = false;

 protected:
  void Update() override;

 private:
  void ThrowLure();
  void Land();
  void ScheduleStep(int id, float seconds);
  int ModelPhase() const;
  void NewLine(eng::GameObject* end, int phase);
  void PlayIdle();
  void PlayTug();
  void PlayRelease();

  int m_nThrowCount = 0;  // the splash reports of an earlier throw are dropped
};
