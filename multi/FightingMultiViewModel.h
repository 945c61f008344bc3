#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "fishing/BaseViewModel.h"
#include "multi/IMultiPacketReceiver.h"

class MultiViewController;
class PlayerViewModel;
struct ZRMultiPlayerInfo;

// The fight model of the match scene: the casting gauge, the match fish, the timed-event hub that
// drives the bite, the fight, strikes and the landing, and the handlers that apply the room's
// packets to the match's player records. One instance lives in the app container; the match page
// resets it at every set-up.
class FightingMultiViewModel : public BaseViewModel,
                               public IMultiPacketReceiver,
                               public std::enable_shared_from_this<FightingMultiViewModel> {
 public:
  // Phases of a match beyond the cast's own 0..4.
  static constexpr int kPhaseCountdown = -3;
  static constexpr int kPhaseReady = -2;
  static constexpr int kPhaseOver = -1;

  std::uint8_t m_bFishRarity = 1;
  std::uint16_t m_wFishID = 0;
  std::uint16_t m_wMapID = 1;
  int m_nCastingPhase = 0;
  bool m_flagCheckButtonReel = false;
  bool m_flagDragReel = false;
  std::uint16_t m_wBigFishRate = 0;
  bool m_flagCastingPinCheck = false;
  float m_fCastingPinRot = 0;
  float m_fCastingPinValue = 0.6f;
  float m_fCastingBarValue = 0;
  bool isUpdateMultiInGame = false;
  bool isUpdateMultiPlayerInfo = false;
  bool isUpdateMultiEmoticon = false;
  bool isUpdateMultiResult = false;
  float m_fMultiTime = 0;
  int NeedMoney = 0;
  eng::Ref<MultiViewController> multiVc;
  std::shared_ptr<PlayerViewModel> playerVm;

  // Binds the match page (from the app container) and the player model.
  void Setting();
  // The match set-up's reset of every cast field.
  void ResetForMatch();
  void CastingPhase(int nPhase);
  // Raises 10 for a perfect cast (strictly within 1 degree), 11 for a cool one (within 4.4).
  void CheckCastingPin(float fBarValue, float fPinValue);
  // The player model's fish unless a match draw is asked for or none is held; else a random fish
  // of the multiplayer list.
  std::uint16_t GetFishID(bool isMultiPlay);
  void OnCallBackResult(int nValue, eng::Object* pObject) override;
  void DistanceFail() override {}

  // Packet handlers; a packet for a slot outside the player list is dropped, and so is a fish that
  // is not a multiplayer fish and a damage below 0 or below that slot's last value.
  void SetMultiFishID(const ZRPacketFishID& packet) override;
  void SetMultiInGame(const ZRPacketInGame& packet) override;
  void SetMultiPlayerInfo(const ZRPacketPlayerInfo& packet) override;
  void SetMultiEmoticon(const ZRPacketEmoticon& packet) override;
  void SetMultiResult(const ZRPacketResult& packet) override;

  // Time schedules ("TimeScheduleDelegate") that call back into this model while it lives.
  void ScheduleEvent(int nValue, float fSeconds);

 private:
  ZRMultiPlayerInfo* Record(int slot) const;
  void ReleaseCast();
  void OnBite();
  void OnFightStart();
  void OnCastGrade(bool perfect);
  void OnReady();
  void OnLanding();
  void OnLanded();
  void OpenResult();
  void SetFishIcon(const char* animation);
  bool IsMultiFish(std::uint16_t fishId) const;
};
