#include <cmath>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/services/Log.h"
#include "fishing/FightingViewModel.h"
#include "frame/sound/BF_Sound.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"

using BaseFrame::BF_Sound;
using BaseFrame::eSound;

namespace {

constexpr int kSecretOpenLevel = 10;
constexpr int kSecretOpenCountMax = 20;
constexpr int kChallengeTime = 300;  // s a released challenge fish keeps the chain running
constexpr double kReleaseExpShare = 1.2;
constexpr int kQuestRelease = 2;
constexpr int kQuestKeep = 1;

}  // namespace

void FightingViewModel::SellCatch() {
  PlayerViewModel& player = Player();
  _flagGoReady = true;
  player.AddCoin(m_nFishMoney);
  player.SaveCoin();
  m_nFishExpReserve = m_nFishExp;
  m_flagOnFullBanner = CheckFullBanner();
  EndChallenge();
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
  KeepCatchRecords();
  m_bFlagCheck = false;
}

void FightingViewModel::ReleaseCatch() {
  _flagGoReady = true;
  m_nFishExpReserve = static_cast<long>(std::trunc(m_nFishExp * kReleaseExpShare));
  PlayerInfoGroupBundle& info = *m_PlayerInfo;
  if (info.m_flagChallenge) {
    info.m_wChallengeCount = static_cast<std::uint16_t>(info.m_wChallengeCount + 1);
    info.m_wChallengeTime = kChallengeTime;
  } else {
    m_flagOnFullBanner = CheckFullBanner();
    EndChallenge();
  }
  KeepCatchRecords();
  QuestManager::Instance().QuestCountUp(kQuestRelease, 1);
  SetQuestLabel();
}

void FightingViewModel::KeepCatch() {
  _flagGoReady = true;
  m_nFishExpReserve = m_nFishExp;
  m_flagOnFullBanner = CheckFullBanner();
  EndChallenge();
  KeepCatchRecords();
  QuestManager::Instance().QuestCountUp(kQuestKeep, 1);
  SetQuestLabel();
  m_bFlagCheck = false;
}

void FightingViewModel::KeepCatchRecords() {
  PlayerViewModel& player = Player();
  const int fishId = m_PlayerInfo->m_wFishID;
  if (player.Tables().GetTblFishInfo(fishId).hasValue) {
    player.SaveFishCount(fishId, true);
    player.SaveFishData(fishId);
  } else {
    eng::Log::Warning(eng::LogCategory::Contents,
                      "No caught fish (id " + std::to_string(fishId) + ") to record; its book entry is left alone");
  }
  RankingPointAchievement();
  player.BookNew();
  player.AddPackagePopupCount(1);
  player.SavePackagePopupCount();
  player.AddRewardFishCount(1);
  player.SaveRewardFishCount();
  if (player.GetLevel() >= kSecretOpenLevel && player.GetSecretopenCount() <= kSecretOpenCountMax &&
      !player.GetFlagOpenSecret()) {
    player.AddSecretOpenCount(1);
    player.SaveSecretOpenCount();
  }
  FishBookReward();
}
