/*
 * Settles a landed fish in one of three ways: sold for coins, released for extra experience, or
 * kept in an aquarium tank. Each completed choice sets the experience reserve, records the fish in
 * the book, advances the shared counters and resets the result view. They differ in reward, quest
 * and effect on a running challenge: only a release can continue the chain. KeepCatch can also
 * refuse, when no tank is free, and then records nothing.
 */
#include <cmath>
#include <cstdint>

#include "collection/aquarium/AquaSlot.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/services/Log.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameViewController.h"
#include "fishing/ResultViewController.h"
#include "frame/sound/BF_Sound.h"
#include "lobby/ReadyViewController.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "platform/ZRTimeServer.h"

using BaseFrame::BF_Sound;
using BaseFrame::eSound;

namespace {

constexpr int kSecretOpenLevel = 10;
constexpr int kSecretOpenCountMax = 20;
constexpr int kPackagePopupCountMax = 5;  // at 5 the count starts over
constexpr int kRewardFishCountMax = 5;    // the lobby's five-fish gift
constexpr int kChallengeTime = 300;       // s a released challenge fish keeps the chain running
constexpr float kReleaseExpShare = 1.2f;
constexpr int kQuestRelease = 2;
constexpr int kQuestKeep = 1;

}  // namespace

void FightingViewModel::SellCatch() {
  PlayerViewModel& player = Player();
  _flagGoReady = true;
  player.AddCoin(m_nFishMoney);
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
  // Selling gives the plain experience, without the release bonus.
  m_nFishExpReserve = m_nFishExp;
  player.SaveCoin();
  m_flagOnFullBanner = CheckFullBanner();
  EndChallenge();
  RecordCaughtFish();
  AdvanceCatchCounters();
  FishBookReward();
  ResetResultView(true);
  m_bFlagCheck = false;
}

// Pays 1.2 times the experience, with the fraction cut off: 37 gives 44.4, stored and returned as
// 44.
std::uint32_t FightingViewModel::ReleaseCatch() {
  PlayerViewModel& player = Player();
  _flagGoReady = true;
  // Read before the branches, since one of them ends the challenge.
  const bool challenge = player.GetFlagChallenge();
  const float exp = static_cast<float>(m_nFishExp) * kReleaseExpShare;
  m_nFishExpReserve = static_cast<long>(exp);
  if (challenge) {
    // The count is also the price in CastCost, so continuing the chain raises the cost of the next
    // ordinary cast by 1.
    player.AddChallengeCount(1);
    player.SetFlagChallenge(true);
    player.SetChallengeTime(kChallengeTime);
  } else {
    m_flagOnFullBanner = CheckFullBanner();
    EndChallenge();
  }
  RecordCaughtFish();
  // False leaves the screenshot logo up for now; it is hidden further down, after the book reward.
  ResetResultView(false);
  AdvanceCatchCounters();
  QuestManager::Instance().QuestCountUp(kQuestRelease, 0);
  SetQuestLabel();
  FishBookReward();
  if (InGameViewController* page = _ingameVc.get()) page->HideScreenShotLogo();
  m_bFlagCheck = false;
  return static_cast<std::uint32_t>(exp);
}

bool FightingViewModel::KeepCatch() {
  AquaSlotManager& aquarium = AquaSlotManager::Instance();
  aquarium.OnDataLoad();  // a save not read yet in this run is never written over
  const int tank = aquarium.SelectEmptySlot();
  m_isAquaSlotFullPopup = false;
  m_bFlagCheck = false;
  // A negative index means no free tank. Leaving here, before any recording, keeps the catch from
  // being counted; only the popup flag and the result view change.
  if (tank < 0) {
    m_isAquaSlotFullPopup = true;
    ResetResultView(true);
    return false;
  }
  _flagGoReady = true;
  m_nFishExpReserve = m_nFishExp;
  m_flagOnFullBanner = CheckFullBanner();
  EndChallenge();
  RecordCaughtFish();
  AdvanceCatchCounters();
  FishBookReward();
  aquarium.AddTemplate(CaughtAquaSlot(tank));
  QuestManager::Instance().QuestCountUp(kQuestKeep, 0);
  SetQuestLabel();
  ResetResultView(true);
  return true;
}

// Reads the fish id and special flag from m_PlayerInfo at the time of the call, so it must run
// while they still describe the caught fish.
AquaSlot FightingViewModel::CaughtAquaSlot(int tank) const {
  ZRTimeServer::m_TimeServerDateTime = ZRTimeServer::GetTimeServer();
  const DateTime caught = DateTime::FromLocalTimePoint(ZRTimeServer::m_TimeServerDateTime);
    AquaSlot slot;
  slot.SetUp(tank, m_PlayerInfo->m_isSpecialFish != 0, m_PlayerInfo->m_wFishID, CurrentFishRow().nRarity, m_MapInfo->m_wMapID,
             CatchDate(), caught.ToText(), m_fFishLength, m_nFishMoney);
  return slot;
}

void FightingViewModel::RecordCaughtFish() {
  PlayerViewModel& player = Player();
  const int fishId = m_PlayerInfo->m_wFishID;
  // An id without a table row skips only the count and fish data; the ranking, the book refresh
  // and the lobby mark still run.
  if (player.Tables().GetTblFishInfo(fishId).hasValue) {
    player.SaveFishCount(fishId, true);
    player.SaveFishData(fishId);
  } else {
    eng::Log::Warning(eng::LogCategory::Contents,
                      "No caught fish (id " + std::to_string(fishId) + ") to record; its book entry is left alone");
  }
  RankingPointAchievement();
  player.BookNew();
  InGameViewController* page = _ingameVc.get();
  // The cast gives null if the lobby page is of another type, and the mark is then skipped.
  if (auto* lobby = page ? dynamic_cast<ReadyViewController*>(page->_readyVc.get()) : nullptr) lobby->SetNewMark();
}

// The popup count cycles from 0 to 5 and back to 0, so it repeats every six catches. The reward
// count stops at 5 instead.
void FightingViewModel::AdvanceCatchCounters() {
  PlayerViewModel& player = Player();
  if (player.GetPackagePopupCount() < kPackagePopupCountMax) {
    player.AddPackagePopupCount(1);
  } else {
    player.SetPackagePopupCount(0);
  }
  if (player.GetRewardFishCount() < kRewardFishCountMax) {
    player.AddRewardFishCount(1);
    player.SaveRewardFishCount();
  }
  // The bound is inclusive, so a count of 20 still rises to 21 and then stops. Below level 10, or
  // once the secret flag is set, it does not move.
  if (player.GetLevel() >= kSecretOpenLevel && player.GetSecretopenCount() <= kSecretOpenCountMax &&
      !player.GetFlagOpenSecret()) {
    player.AddSecretOpenCount(1);
    player.SaveSecretOpenCount();
  }
}

void FightingViewModel::ResetResultView(bool hideLogo) {
  if (InGameViewController* page = hideLogo ? _ingameVc.get() : nullptr) page->HideScreenShotLogo();
  if (ResultViewController* result = m_pResultVc.get()) result->ResetRewardLines(m_nFishExp, m_nFishMoney);
}
