#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class BaseViewModel;
class FishObject;
class PlayerViewModel;

// The event manager of one hooked fish: turns fight time into timed fish buffs, strike windows,
// tension stops and reversals, and tells the fight model of their starts and ends by message id.
// Every end is a time schedule tied to this manager and its current fight: once the manager is
// reset or destroyed, ends still pending are dropped.
class EventMgr {
 public:
  struct TimeRange {
    float min, max;
  };
  // What a group buff adds to the drawn value, per effect, and how long the effect lasts (s).
  struct QuarterGroupBuffs {
    float valueTop;
    float fishPower, tensionUp, distanceUp, tensionDown;
    TimeRange otherTime;  // every effect but the distance (4 to 5 s)
  };
  struct MapGroupBuffs {
    float valueTop;
    float fishPower;
    TimeRange powerTime;  // also the time of the undrawn power buff on a map below 1
    float tensionUp;
    TimeRange tensionUpTime;
    float distanceUp;     // 4 to 5 s
    float hpShare;        // the fish regains this share of its maximum HP (0.1 s)
  };

  // Messages to the fight model.
  static constexpr int kMsgStrikeOpen = 1002;
  static constexpr int kMsgStrikeClose = 1003;
  static constexpr int kMsgTensionStopStart = 1006;
  static constexpr int kMsgTensionStopEnd = 1007;
  static constexpr int kMsgBuffEnd = 1200;
  static constexpr int kMsgBuffStart = 1201;
  static constexpr double kScoreTickSeconds = 1.5;

  // Takes the player model from the app container.
  EventMgr(BaseViewModel* pUI, FishObject* pFish, std::string name);
  EventMgr(BaseViewModel* pUI, FishObject* pFish, std::string name, std::shared_ptr<PlayerViewModel> playerVm);
  EventMgr(const EventMgr&) = delete;
  EventMgr& operator=(const EventMgr&) = delete;

  // One score step: looks up and starts the event of the new score.
  void PlusEventScore();
  // The fight's score tick: fightingTime runs up in double at the frame step, so the step falls
  // on the same frame every run; above 1.5 s it restarts at 0 and the score steps.
  void AdvanceFightTime(double& fightingTime, double dt);
  void OnBuff(int nEventScore);
  void GroupA(int nEventScore);
  void GroupB(int nEventScore);
  void GroupC(int nEventScore);
  void GroupD(int nEventScore);
  // The end of event nValue (the time schedules call it).
  void OnCallBackResult(int nValue, eng::Object* pObject);
  // Back to the creation values with correction 0; ends still pending are dropped.
  void EventReset();
  void Setting() { EventReset(); }
  void Init() {}
  void OnUpdate(float fDeltaTime) { m_fBuffTime += fDeltaTime; }

  void ResetGroupA();
  void ResetGroupB();
  void ResetGroupC();
  void ResetGroupD();

  float BuffFishPower() const { return m_fFishPower; }
  float BuffTensionUp() const { return m_fTensionUp; }
  float BuffTensionDown() const { return m_fTensionDown; }
  float BuffDistanceUp() const { return m_fDistanceUp; }
  float BuffFishHPRecovery() const { return m_fFishHpRecovery; }
  bool BuffTensionStop() const { return m_flagTensionStop; }
  bool BuffStriking() const { return m_flagStriking; }
  const std::array<float, 4>& StrikingPoint() const { return m_fStrikingPoints; }

  std::shared_ptr<PlayerViewModel> MyChar;
  int m_nEventScore = 0;
  int m_nAttackCount = 0;
  float m_fFightingTime = 0;
  int m_nAttackDamage = 0;
  float m_fBuffTime = 0;
  float m_fFishPower = 1;          // multiplies the fish's strength in the tension
  float m_fTensionUp = 0;          // added to the tension factor
  float m_fDistanceUp = 0;         // the fish moves at (m_fDistanceUp + 1) times its speed; 0 again after a group
  float m_fTensionDown = 0;        // the released tension falls (m_fTensionDown + 1) times as fast
  float m_fFishHpRecovery = 1;     // share of max HP last given back to the fish
  float m_fDistance = 0;
  float m_fStrikingDistance = 0;   // 5 or 6 after a strike with distance
  float m_fReverseA = 1;           // negative during a reversal
  float m_fPowerStrike = 1;        // -1 during a power strike
  int m_nCorrection = 0;           // +1 fish above the player's level, -1 below
  BaseViewModel* m_pUI = nullptr;  // the fight model; it owns this manager
  eng::Ref<FishObject> m_pFish;
  float fGroupValue = 0;           // the random value of the last group buff
  bool m_flagTensionStop = false;
  bool m_flagStriking = false;
  std::array<float, 4> m_fStrikingPoints{-9.3f, -21.3f, -29.7f, -37.8f};
  bool m_flagEvent = false;
  std::array<int, 28> m_nEventNum{5,  9,  13, 15, 18, 22, 25,  30,  35,  41,  44,  47,  53,  60,
                                  62, 67, 73, 77, 80, 86, 93, 99, 101, 106, 113, 117, 119, 122};
  std::string m_name;              // "Fighting" or "Multi"

 private:
  float DurationFactor() const;
  int MapId() const;
  int FishRarity() const;
  bool MatchMode() const;
  bool FarMap() const;
  bool DeepMap() const;
  bool LineFar() const;
  // The top of a group B or D draw by map (60, 90 or 100); 0 on a map below 1.
  int GroupDrawTop() const;

  void Strike(int nEventScore, float fTime);
  void TensionStop(int nEventScore, float fTime);
  void Reverse(int nEventScore, float fReverse, float fTime);
  void FarReverseOrJump(int nEventScore, float fReverse, int nJump);
  void DeepReverseOrJump(int nEventScore, int nJump);
  // Scores 47 and 86: a stop, a strike or a strike with distance for a rare enough fish, else the jump.
  void RareStrikeOrJump(int nEventScore, int nRarity, float fStopTime, int nJump, float fFactor);
  void LineFarStrike(int nEventScore, float fTime, bool bPowerInMatch);
  void QuarterGroup(int nEventScore, const QuarterGroupBuffs& group);
  void MapGroup(int nEventScore, const MapGroupBuffs& group);
  void StartGroupBuff(int nEventScore, float fTime);
  void EndGroupBuff();
  void RegainFishHp(float fShare);
  void ScheduleEnd(int nEventScore, float fTime);
  void Send(int nMessage) const;
  bool CloseTensionStop();
  bool CloseStrike();

  std::shared_ptr<int> m_pEndOwner = std::make_shared<int>(0);  // pending ends hold it weakly
};
