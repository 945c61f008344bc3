#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "frame/views/ViewController.h"
#include "multi/MultiFightWidgets.h"
#include "multi/MultiTensionGauge.h"

#include "data/bundle/ZRMultiPlayerInfo.h"

class BaseUIViewController;
class EventMgr;
class FightingMultiViewModel;
class FishObject;
class PlayerViewModel;
class RodObject;
class ZRMultiPlay;
struct MultiGroupBundle;
namespace eng {
class Camera;
class Material;
}  // namespace eng

// The page of the match scene ("GameUi/Multi_Ui"): sets a match up, runs the ready countdown, the
// 80-second clock on the cheat-resistant clock, the hold and the finish countdown, broadcasts the
// player's damage every 2 seconds, ranks the four rows by damage, shows emoticons and aborts when
// the network is lost. Its fight view (MultiViewControllerFight.cpp) plays the match's one cast.
class MultiViewController : public BaseFrame::ViewController {
 public:
  static constexpr const char* kTemplateName = "Multi_Ui";
  static constexpr std::uint16_t kMatchSeconds = 80;
  static constexpr int kRows = 4;
  static constexpr int kEmoticonSlots = 4;
  static constexpr float kBroadcastPeriod = 2;
  static constexpr float kHoldSeconds = 2;
  static constexpr int kNameLimit = 13;

  void Show() override;
  void Hide() override;
  void OnBackKey() override;

  // ---- match flow ----
  void InitMulti();
  void OnPause();
  void Fail();
  eng::Routine OnCount(bool isStart);
  eng::Routine OnHold(float waitTime);
  void ShowHold();
  // The own damage once more, at a loss and at the landing: the last broadcast may be up to 2 s
  // old, and the room's rankings must end the same on every device.
  void SendFinalDamage();
  // The page leaves for the result (the fight model's events 101 and 1105).
  void LeaveForResult();
  // A record as a match set-up makes it: "Unknown", "aq", no emoticon.
  static ZRMultiPlayerInfo NewRecord();
  // The room's order and the fish this device starts with, for the log.
  void LogSetUp(const ZRMultiPlay& room, int slot);
  // The device's country code as the room shows it.
  static std::string OwnCountry(std::string code);
  // Seconds a hold lasts with `secondsLeft` on the clock.
  static float HoldWait(int secondsLeft);
  // A display name as the room shows it: longer than 13 characters, its first 10 and "...".
  static std::string ShortName(const std::string& name);

  // ---- rank rows ----
  void InitMultiPlayer(int row, bool buff1, bool buff2, const std::string& country, const std::string& name);
  void SetMultiPlayerDamage(int row, std::int64_t damage);
  int GetRanking(int position, int damage) const;
  void RankPositionMove(int row, int rank);
  // Whole percent of the room's total, "0%" without a total.
  static std::string DamageShare(std::int64_t damage, std::int64_t total);
  static eng::Vector3 RankPosition(int rank);

  // ---- emoticons ----
  static const char* EmoticonSprite(int type);
  void ShowEmoticon(int slot);
  void Emoticon_btnAction(int type);
  void OnPurchase(bool flag);

  // ---- fight view ----
  void OnRealButtonDown();
  void OnRealButtonUp();
  void OnLoadResource();
  void SetSky();
  void UpdateChangeSky();
  void UpdateTensionGage(bool flagDrag);
  void UpdateTensionUIPosEffect(int nType);
  void ReelSpin(int nType);
  void ViewHook(bool flagView);
  void ViewStrike(bool flagView);
  void OnStriking(bool flag);
  void SetCheckCasting(bool flagPerfect);
  void CreateStrikeBuffLight();
  void OnHookFinished();
  void OnStrikeFinished();
  void ShowStrikeLight(bool flagView);       // fight model events 1004 and 1005
  void EndTensionStop();                     // fight model event 1007
  void HideStrikeMarks();
  void HideFightHud();
  // The reel button's height for a finger at viewport height v that moved d this frame.
  static float ReelButtonHeight(float v, float d) { return (v + d) * 1280 - 240; }
  // The camera rig's clips; a negative time starts from the clip's current place.
  void PlayCamera(const std::string& clip, float speed = 1, float time = -1);
  void StopCamera(const std::string& clip);
  float CameraClipLength(const std::string& clip) const;

  // ---- match flow state ----
  float m_fMultieDeltaTime = 0;
  bool m_MultiPause = false;
  int m_UsedEmoticonSlotCount = 0;
  bool m_isRegistered = false;               // registered in the app container (every frame step depends on it)
  eng::Ref<eng::Text> m_pUILabelMultileTime;
  eng::Ref<eng::GameObject> m_pMultiStartCounter;
  eng::Ref<eng::Text> m_pMultiStartCounterLabel;
  eng::Ref<eng::GameObject> m_pMultiStart;
  eng::Ref<eng::Text> m_pMultiStartLabel;
  eng::Ref<eng::GameObject> m_pMultiHold;
  eng::Ref<eng::GameObject> m_pMultiHoldLabel;
  eng::Ref<eng::GameObject> m_pEmotionBtn;
  eng::Ref<eng::GameObject> m_pEmotionView;
  eng::Ref<eng::GameObject> m_pPurchaseBack;
  eng::Ref<eng::GameObject> m_pContent;      // every child of the page, hidden by an abort
  MultiFightWidgets fight;

  // ---- fight view state ----
  MultiTensionGauge m_Tension;
  float m_fTensionTime = 0;
  eng::Vector3 m_vTensionPos;
  float m_fTensionEffectTime = 0;
  bool m_flagTensionShakeLeft = true;
  bool m_flagTensionTweenCheck = false;
  bool m_flagRodShakeSoundCheck = false;
  float m_fReelSpinTime = 0;
  bool m_flagReelSpinPlus = false;
  bool m_flagTweenAlphaOnReel = false;
  bool m_flagDragOnCheck = false;
  bool m_flagDragOffCheck = false;
  bool castingPhase1Check = false;
  bool m_flagReelOnSound = false;
  int m_nReelSpinType = 0;
  float m_fStrikingDummyPos = 0;
  bool m_flagStrikingCheck = false;
  bool m_flagStrikingValueCheck = false;
  bool m_flagStrikingVoice = false;
  std::vector<eng::Ref<eng::GameObject>> m_plistStrikeBuffLight;
  float m_fFightingTime = 0;
  float m_pCameraDrugAniTime = 0;
  bool m_flagCheckCastDrug = false;
  std::shared_ptr<EventMgr> m_pEventMgr;
  int m_nSkyNum = 0;
  int m_nNextSkyNum = 0;
  bool m_flagSkyChange = false;
  float m_fSkyChangeTime = 0;
  float m_fPlayTime = 0;
  eng::Ref<RodObject> m_pRod;
  eng::Ref<FishObject> m_pFish;
  eng::Ref<eng::GameObject> m_pMapObject;
  eng::Ref<eng::GameObject> m_pSkyObject;
  eng::Ref<eng::GameObject> m_pSky;
  eng::Ref<eng::GameObject> m_pMapLightObject;
  eng::Ref<eng::GameObject> m_pWaterFoamEffect;
  eng::Ref<eng::GameObject> m_pWaterMoveEffect;
  eng::Ref<eng::GameObject> m_pLandingFoam;
  eng::Ref<eng::Animation> m_pCameraAni;
  eng::Ref<eng::Camera> m_pUiCamera;
  eng::Vector3 m_vCameraStartPos;
  eng::Vector3 m_vRodPosition;
  std::string m_pFishObject;                 // this cast's fish template

  std::shared_ptr<FightingMultiViewModel> fightingVm;
  std::shared_ptr<PlayerViewModel> playerVm;
  eng::Ref<BaseUIViewController> baseVC;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Set-up.
  void RegisterPage();
  void UnregisterPage();
  void ResetFightModel();
  void ResetFightView();
  void ChooseFish();
  void PrepareFightView();
  void StartCameraOrReady();
  bool HasOwnSlot(int slot) const;
  void BackToLobby();
  MultiGroupBundle& Multi() const;
  // Frame.
  void MatchClock();
  void Upkeep();
  void BroadcastDamage();
  void ReRank();
  void RedrawRows();
  bool PopupOpen() const;
  void PauseWhilePopup();
  void FightFrame();
  void ReelButtonFrame();
  void CastingFrame();
  void BiteFrame();
  void FightingFrame();
  void StrikeZone(bool reeling);
  void EndStrike();
  void TensionWarnings();
  void TensionBand();
  void FishIconFollow();
  void ReelSpinFrame();
  eng::GameObject* Row(int row) const;
  eng::GameObject* RowChild(int row, const char* child) const;

  eng::Coroutine m_CountRoutine;
  eng::Coroutine m_HoldRoutine;
  float m_fBlurTime = 0;
  float m_fShakeTime = 0;
  bool m_flagShakeDirection = false;
  float m_fReelWobble = 0;
  float m_fWobbleTime = 0;
  bool m_flagHookSeen = false;
  bool m_flagReelingLast = false;
  bool m_flagReleaseTween = false;
  bool m_flagSetUp = false;
  bool m_flagPopupPaused = false;
};
