#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "data/tables/tbl_fishInfo.h"
#include "fishing/BaseViewModel.h"
#include "fishing/OneChanceLabels.h"
#include "fishing/RewardLine.h"
#include "fishing/SettingFishData.h"
#include "fishing/TensionFrame.h"

class EventMgr;
class FishObject;
class CastingViewController;
class FightingViewController;
class IFsmGetter;
class ResultViewController;
class InGameFsm;
class InGameSceneController;
class InGameViewController;
class PlayerBundleV1;
class PlayerViewModel;
class RodObject;
class AquaSlot;
struct GameSystemGroupBundle;
struct MapInfoGroupBundle;
struct PlayerInfoGroupBundle;
struct TimeCheatGroupBundle;

namespace eng {
class Animation;
class GameObject;
}  // namespace eng

// The model of single-player fishing: phase of the cast, casting gauge, chosen fish and rod,
// tension gauge, striking, catch figures and the flags the driver, the popups and the lobby share.
// One instance lives in the app container and serves every cast until the bindings are installed
// again. Its operations are split by concern over several FightingViewModel*.cpp files.
class FightingViewModel : public BaseViewModel, public std::enable_shared_from_this<FightingViewModel> {
 public:
  // Takes the player model from the app container.
  FightingViewModel();
  explicit FightingViewModel(std::shared_ptr<PlayerViewModel> playerVm);
  ~FightingViewModel() override;

  // ---- casting ----
  int m_nCastingPhase = 0;                // 0 waiting for the pull, 1 pin swinging, 2 released
  float m_fCastingBarValue = 0;           // target bar angle, degrees
  float m_fCastingPinRot = 0;             // pin angle, degrees
  float m_fCastingPinValue = 0.6f;        // pin speed, degrees per 1/60 s; flips at the ends
  bool m_flagCastingPinCheck = false;     // the pin has turned at the current end
  std::uint16_t m_wBigFishRate = 0;       // cast grade: 10 perfect, 5 cool, 0 plain

  // ---- input ----
  bool m_flagCheckButtonReel = false;     // the reel button is held
  bool m_flagDragReel = false;            // the reel button is pulled down past its threshold
  bool m_flagDragOnCheck = false;
  bool m_flagDragOffCheck = false;

  // ---- guide popup ----
  std::uint16_t m_wTutorialPhase = 0;     // what the guide popup does when closed
  std::uint16_t m_wTutorialTextID = 0;
  bool m_flagFirstStrikeTutorial = false;
  bool m_flagPopup = false;               // a guide or result popup is up

  // ---- links ----
  eng::Ref<InGameViewController> _ingameVc;
  eng::Ref<InGameSceneController> m_pMain;
  std::shared_ptr<PlayerViewModel> _playerVm;
  GameSystemGroupBundle* m_GameSystem = nullptr;   // groups of _playerVm's bundle, which outlives them
  PlayerInfoGroupBundle* m_PlayerInfo = nullptr;
  TimeCheatGroupBundle* m_TimeGroup = nullptr;
  MapInfoGroupBundle* m_MapInfo = nullptr;
  std::shared_ptr<EventMgr> m_pEventMgr;           // the current fight's, made at the bite

  // ---- camera ----
  eng::Ref<eng::Animation> m_pCameraAni;
  eng::Vector3 m_vCameraStartPos;
  eng::Quaternion m_vCameraStartRot;
  float m_pCameraDrugAniTime = 0;

  // ---- fish and rod ----
  int m_wMapID = 1;
  std::string m_pFishObject;              // template of this cast's fish
  eng::Ref<FishObject> m_pFish;
  std::string m_pRodObject;               // rod template
  eng::Ref<RodObject> m_pRod;
  int m_nRodAniNum = 0;                   // 0 idle, 1 cast, 2 bite, 3 fight
  eng::Vector3 m_vRodPosition;
  std::string m_pBoatObject;

  // ---- tension ----
  float m_fTensionGauge = 0;              // 0..1, 0.5 at the start of a fight
  float m_fTensionGaugeChangeTime = 0;    // redraws the pull factor every 5 s; kept between fights
  float m_fTensionGaugeChangeValue = 1;   // the fish's pull factor; kept between fights
  float m_fTensionGaugeShakeTime = 0;
  bool m_flagTensionGaugePlusShake = false;
  bool m_flagBuffTensionStopEnd = false;  // the after-stop boost is on
  double m_fTensionAfterStopTime = 0;     // the boost ends after more than 1 s
  bool m_flagTensionStopEnd = false;      // the boost came from a tension stop (else a strike)
  eng::Vector3 m_vTensionPos;
  bool m_flagTensionTweenCheck = false;
  bool m_flagTensionShakeLeft = true;
  float m_fTensionEffectTime = 0;
  bool m_flagRodShakeSoundCheck = false;
  bool m_flagTensionFail = false;         // the last loss was by tension (else the line ran out)
  double m_fCatchTime = 0;                // time since the bite; double, decides on a frame boundary
  double m_fFightingTime = 0;             // the 1.5-second event-score tick (EventMgr::AdvanceFightTime)
  float m_fTensionTime = 0;
  float m_fChallengeTime = 0;             // the lobby's challenge timer, set by the reset

  // ---- striking ----
  bool m_flagStrikingCheck = false;
  bool m_flagStrikingValueCheck = false;
  bool m_flagStrikingVoice = false;
  float m_fStrikingDummyPos = 0;

  // ---- reel ----
  float m_fReelSpinTime = 0;
  bool m_flagReelSpinPlus = false;
  bool m_flagCheckCastDrug = false;       // the hook-set clip was started in this cast

  // ---- result ----
  int m_nFishMoney = 0;
  int m_nFishExp = 0;
  long m_nFishExpReserve = 0;             // experience the lobby adds when it shows again
  float m_fFishLength = 0;                // cm
  std::uint32_t m_dwRankingPoint = 0;
  double m_fLengthTime = 0;               // result count-up; double, decides on a frame boundary
  float m_fLandingResultTouchTime = 0;
  std::string m_pInfoExpString;
  std::string m_pInfoCoinString;
  bool m_flagOnTouch = false;
  float m_fDeltaTouch = 0;
  float m_fRotValue = 0;

  // ---- scenery ----
  int m_nSkyNum = 0;
  int m_nNextSkyNum = 0;
  float m_fSkyChangeTime = 0;
  bool m_flagSkyChange = false;
  std::array<eng::Color, 4> m_pShipColor{};
  eng::Ref<eng::GameObject> m_pEffect;
  bool boatHide = false;
  bool turtleHide = false;
  bool temptest = false;
  float m_fSpecialBuffBlend = 0;          // cool-down blend of the lobby's buff icon

  // ---- effects ----
  std::string m_pWaterMoveEffectObject;
  std::string m_pWaterJumpingEffectObject;
  std::string m_pWaterPlopEffectObject;
  std::string m_pWaterSplashEffectObject;
  std::string m_pWaterFoamEffectObject;
  eng::Ref<eng::GameObject> m_pWaterMoveEffect;
  eng::Ref<eng::GameObject> m_pWaterFoamEffect;

  // ---- cast flags ----
  bool isPlay = false;                    // a cast has been paid for since the last reset
  bool canOut = true;                     // the driver may leave secret mode when its time is up
  bool m_bFlagCheck = false;              // a fail-card or result button was pressed and not yet handled
  bool m_flagBookReward = false;
  bool _flagGoReady = false;
  bool m_flagOnFullBanner = false;
  bool m_flagContinue = false;
  bool m_flagRandomAds = false;
  bool m_flagPopupSpecialBuff = false;
  bool m_flagPopupWild = false;
  bool m_isAquaSlotFullPopup = false;
  std::uint16_t UpgradeRodNum = 0;
  std::uint16_t UpgradeReelNum = 0;
  std::uint16_t UpgradeLureNum = 0;
  std::uint16_t UpgradeLineNum = 0;
  std::uint32_t ChanceBuyPrice = 0;
  OneChanceLabels m_OneChanceLabels;      // filled by the in-game page with the panel

  // ---- flags the menu, the popups, the navigator and the lobby keep here ----
  bool IsQuest = false;
  bool IsOpenMenuBefore = false;
  bool IsInGameUI = false;                // the in-game page is the screen pushed last
  bool questpopup = false;
  bool m_flagCsPopup = false;
  bool uiBaseSyncSave = false;
  bool uiBaseSyncNoti = false;
  bool uiBaseCsNoti = false;
  std::uint16_t uiBaseChangeSceneNumber = 0;
  bool _flagSecretPopup = false;

  // ---- per-scene links (set by Setting) ----
  IFsmGetter* m_pFsmGetter = nullptr;     // the in-game page, which outlives the scene's casts
  eng::Ref<CastingViewController> m_pCastingVc;
  eng::Ref<FightingViewController> m_pFightingVc;
  eng::Ref<ResultViewController> m_pResultVc;

  // ---- set-up and phases (FightingViewModel.cpp) ----
  void Setting(IFsmGetter& fsm);
  void GiveUp();
  InGameSceneController* pMain() const;
  bool IsTensionShakeEffect() const { return false; }  // nothing sets the flag it reads
  void SetExpString(const std::string& text) { m_pInfoExpString = text; }
  void SetCoinString(const std::string& text) { m_pInfoCoinString = text; }
  void OnStrikeFinished();
  // Time schedules that call back into this model; dropped once the model is gone, and those of a
  // cast (the bite, the losses' guides, the landing and the reveal) once that cast has ended.
  void ScheduleEvent(int nValue, float fSeconds);
  void ScheduleLandingEvent(int nValue, float fSeconds);
  static bool IsCastEvent(int nValue);
  // The cast is over (the reset for the next one): its pending events are dropped.
  void EndCast();
  PlayerBundleV1& Bundle() const;
  PlayerViewModel& Player() const { return *_playerVm; }
  // The map being fished, 1..MAXMAP; a saved id outside that range reads as 1 (logged).
  int MapId() const;
  // A fish's length in the player's unit, "12.34cm" or "0.40ft".
  std::string LengthText(float fLengthCm) const;
  // A number with two decimals and the unit's name, not converted.
  static std::string FormatLength(float value, bool feet);
  // The state machine of the in-game page, or null before the set-up.
  InGameFsm* Fsm() const;
  // Ends a running challenge chain: flag off, count 1.
  void EndChallenge();

  // ---- casting and fish choice (FightingViewModelCasting.cpp) ----
  void CastingPhase(int nPhase);
  // The grade of a release: 1 perfect (strictly within 1 degree), 2 cool (within 4.4), 0 plain.
  static int CheckCastingPin(float fBarValue, float fPinValue);
  void CastingCheck(int nValue);
  void SetCheckCasting(bool flagPerfect);
  int GetFishID();
  int GetFishRarity();
  static int RarityFromScore(int nScore);
  bool CheckSpecialFish();
  // Appearance count n and draw d (0..99): does the n-th test since the last special fish hit?
  static bool SpecialFishHits(int nCount, int nDraw);
  void MinusRarityScore(std::uint8_t bRarity);
  void PlusRarityScore(std::uint8_t bRarity);
  static std::uint16_t RarityScoreAfterCatch(std::uint16_t wScore, std::uint16_t wWorkmanship, std::uint8_t bRarity);
  static std::uint16_t RarityScoreAfterLoss(std::uint16_t wScore, std::uint16_t wWorkmanship, std::uint8_t bRarity);
  void PlusMapScore();
  // Needles a cast costs now: the challenge count, 3 in secret mode, 0 under the turtle effect.
  int CastCost() const;
  // The player can pay for a cast now.
  bool CanPayCast() const;
  // The pull that starts a cast: applies the switched-on capsules and pays the needles (saved at once).
  void PayCast();

  // ---- bite (FightingViewModelBite.cpp), tension (...Tension.cpp), strike display (...Strike.cpp) ----
  void OnBite();                          // event 0
  void OnFightStart();                    // event 3
  void ViewHook(bool flagView);
  void UpdateTensionGage(bool flagDrag);
  // The frame's inputs as the fish, the event manager and the player give them now.
  TensionFrame CurrentTensionFrame(bool flagDrag) const;
  // One frame of the gauge from the inputs of that frame.
  void StepTension(const TensionFrame& frame, float dt);
  // The fish's pull per 1/60 s before the reel and stop rules (step 4 of the gauge).
  float TensionBase(const TensionFrame& frame) const;
  // The rise per 1/60 s while a strike is reeled, by strike count and map (step 10 of the gauge).
  static float StrikeRise(const TensionFrame& frame, int nStrikingCount);
  // The fish strength as the gauge reads it: 16-bit, never below 0, raised during a challenge chain.
  static std::uint16_t FishStrength(const TensionFrame& frame);
  // The needle's target angle for a gauge value.
  static float StrikeTargetAngle(float fGauge);
  // The strike-damage bonus shown at strike point 1..4 (10, 20, 30, 50); 0 otherwise.
  static int StrikePointBonus(int nStrikingCount);
  void UpdateTensionUIPosEffect(int nType);
  void ReelSpin(int nType);
  void OnStriking(bool flag);
  void ViewStrike(bool flagView);
  void ShowStrikeLight(bool flagView);    // events 1004 and 1005
  void StartAfterStopBoost(bool fromTensionStop);
  void CreateStrikeBuffLight();

  // ---- timed-event hub (FightingViewModelEvents.cpp) ----
  void OnCallBackResult(int nValue, eng::Object* pObject) override;

  // ---- catch result (FightingViewModelResult.cpp) and its figures (...Rewards.cpp) ----
  void OnLanding();                       // event 1100
  void OnResult();                        // event 1105
  void LandingResult();
  void OnCallBackLandingResult(int nValue, eng::Object* pObject);
  void RewardText(bool flag);
  void RankingPointAchievement();
  bool CheckFullBanner();
  void FishBookReward();
  void GiveFishBookReward();              // event 512
  // The reward popups over the result: the special-buff popup after a special fish, the wild-fish
  // popup after a wild one; the driver opens them when the continuous-catch popup closes.
  void PopupSpecialBuffIfDue();
  void PopupWildIfDue();
  // Length factor of a draw r in 1..10000.
  static float LengthFactor(int r);
  // Catch length in hundredths of a cm: never shorter than the table length.
  static float CatchLength(float fFactor, float fBonus, int flength);
  static std::uint32_t RankingPoints(float fLength, int flength, int nRarity, int nMapId);
  static RewardLine ExpReward(int nBaseExp, std::uint16_t wBigFishRate, bool xpCapsule, float fXpBonus);
  // Coins before the marks: doubled per step of a running challenge chain.
  static int ChallengeCoins(int nBaseCoin, bool challenge, int nChallengeCount);
  // The coin bonus of the marks shown, in percent.
  static int MarkCoinBonus(bool isNew, bool isRecord, bool isKind);
  static RewardLine CoinReward(int nCoins, bool isNew, bool isRecord, bool isKind, bool coinCapsule, float fCoinBonus);
  // The ranking-point achievement (1..5) that an addition reaches, 0 for none.
  static int RankingAchievement(std::uint32_t dwBefore, std::uint32_t dwAdd);
  // Writes this catch's length, ranking point, date and price into the fish's book entry, keeping
  // the longer record with its own ranking point, date and price.
  void RecordCatch(int wFishID, float fLengthCm, std::uint32_t dwRankingPoint, const std::string& date, int nMoney);
  // The result card's choices (the sell, release and keep popups): rewards, records and the way
  // back to Ready (FightingViewModelCatch.cpp). The release returns the experience it shows; the
  // keep returns false, granting nothing, when no owned tank has room.
  void SellCatch();
  std::uint32_t ReleaseCatch();
  bool KeepCatch();

  // ---- the guide popup's close (FightingViewModelGuide.cpp) ----
  // The common popup has closed: runs the guide's close action (next text, Ready, the fail card,
  // the retry), lets the game time run again and leaves a shown result for Ready.
  void OnPopupClosed();

  // ---- loss, fail card and retry (FightingViewModelFail.cpp) ----
  void CastingFail();
  void Fail();
  void DistanceFail() override;
  void OnFailPopup();
  void SetReward_Retry();
  // The fail card's buttons.
  void OnButtonRetry();
  void OnButtonGiveUp();
  // The offline notice was shown instead of the retry ad: the card's retry works again.
  void OnRetryOffline();

  // ---- fishing-spot dressing and ad bonuses (FightingViewModelScenery.cpp) ----
  void OnLoadResource();
  void SetSky();
  void UpdateChangeSky();
  void AdBoat();
  void ADTurtle();
  void SetLureEffect();
  void SetTurtleEffect();
  void UpdateBuff();
  void SetBuffActive(bool isBuffStart);
  void SetQuestLabel();
  void CheckQuestID();
  void CallShop();
  void CallHome();
  int Map_Ads(std::uint16_t mapId);
  void OnFirstFishingBannerClose();
  void OnFirstFishingDown();

  // ---- one-chance upgrade offer (FightingViewModelOffer.cpp) ----
  void LevelCheck();
  void OpenOneChancePopup();
  void OneChanceInit();
  std::uint32_t TypeCell(std::uint16_t now, std::uint16_t upgrade);
  int UpgradeGap(int now, int upgrade);
  void OneChanceBuy();
  void CloseOpenOneChancePopup();
  // The level every piece is raised to at a player level, 0 at 110 or above.
  static int OneChanceTarget(int nLevel);
  // Who the offer is for at a player level; empty at 110 or above (the subtitle keeps its text).
  static const char* OneChanceSubtitle(int nLevel);
  // The level in an equipment id of its kind (1 rod .. 4 line); -1, logged, for a corrupt saved id.
  static int EquipmentLevel(int nKind, int nId);

  // ---- secret-mode drops and treasure (FightingViewModelSecret.cpp) ----
  void GetTreasure();
  void SetTreasureBuff(std::uint16_t wTID);
  void GetNormalItem();
  bool OpenSecretCheck();

  // ---- timed-event hub state (FightingViewModelEvents.cpp) ----
  bool m_flagRevealButtonsShown = false;  // reveal step 101 has run for this result
  int m_nPendingResultPopup = 0;          // 103 or 200 raised before step 101, run right after it
  std::string m_szFishIconPrefix = "IC_fish_normal";  // the fish icon's animation; the fight view shows it

 private:
  // Set-up.
  void TakeViews(IFsmGetter& fsm);
  void HideAurora();
  void FillReelBlur();
  void ScheduleStartEvent();
  // Casting.
  void ReleaseCast();
  void ChooseCastFish();
  bool BookRewardCollected() const;
  // The map's rarity score; a saved score or workmanship out of range is mended (logged, saved).
  std::uint16_t& MapRarityScore();
  void SetRarityScore(std::uint16_t& score, std::uint16_t wNewScore);
  std::uint16_t MapWorkmanship() const;
  // Tension.
  void FlipJitter(double dt);
  float TensionStopStep(const TensionFrame& frame) const;
  // Views and outside services.
  void ShowPauseButton(bool shown);
  void PlayCameraClip(const std::string& clip);
  void HideFightHud();
  // Bite and strike display.
  SettingFishData FishSetting() const;
  void ShowEventMark(FightingViewController& fighting, const eng::Ref<eng::GameObject>* shown);
  void ShakeGauge(float dt);
  void WobbleReel(FightingViewController& fighting);
  // Losses.
  void LetFishGo();
  void MoveRodAway();
  float FishClipLength(const std::string& clip) const;
  void ShowFishOnFailCard(FightingViewController& fighting, const tbl_fishInfo& row);
  // Guide popup.
  void RunCloseAction(std::uint16_t action);
  void NextGuideText(std::uint16_t action);
  void EndBookRewardGuide();
  // One-chance offer.
  void ShowOneChancePanel(bool shown);
  void FillOneChanceLabels(const std::array<int, 4>& levels, int nTarget, std::uint32_t dwTotal);
  // Result.
  // The catch's book record, ranking points and new marks; the counters a catch advances; the
  // result card back on its totals.
  void RecordCaughtFish();
  void AdvanceCatchCounters();
  void ResetResultView(bool hideLogo);
  AquaSlot CaughtAquaSlot(int tank) const;
  void FadeCatchFlashOut();
  bool IsFirstCatch(int wFishID) const;
  float StoredBestLength(int wFishID) const;
  void ShowCatchFigures(const tbl_fishInfo& row);
  void ShowSecretResult();
  void WorkOutRewards(const tbl_fishInfo& row);
  void TintKindMark(ResultViewController& result);
  std::string CatchDate() const;
  // The row of the fish on the line, or of the fish chosen for the cast before the bite.
  tbl_fishInfo CurrentFishRow() const;

  std::shared_ptr<int> m_pCastOwner = std::make_shared<int>(0);  // the current cast's schedules hold it weakly
  float m_fReelWobbleAngle = 0;           // the paused reel's wobble, degrees
  tbl_fishInfo m_pCurrentFishRow;         // the row of the fish on the line, read at the bite
  bool m_flagMarkNew = false;             // marks of the last result
  bool m_flagMarkRecord = false;
  bool m_flagMarkKind = false;
};
