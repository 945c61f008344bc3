/*
 * Runs a cast from the swinging pin to the choice of fish, and keeps the per-map scores that steer
 * that choice. CastingPhase moves the pin until the reel button flag drops, then ReleaseCast
 * grades the stop, schedules the follow-up events and has ChooseCastFish pick the fish. For an
 * ordinary draw the map's rarity score becomes a rarity, and the rarity becomes a list of
 * candidates. Catches and losses move that score, and workmanship, which grows with catches, sets
 * the value it falls back to. Map arrays are indexed by MapId() - 1, so map ids start at 1.
 */
#include <algorithm>
#include <cmath>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/services/Log.h"
#include "fishing/CastingViewController.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewModel.h"
#include "fishing/RodObject.h"
#include "frame/localization/BF_Localization.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/util/StringFormat.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"

using BaseFrame::BF_Localization;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;
using BaseFrame::eTextCategory;
using BaseFrame::BF_Vibration;

namespace {

constexpr float kBarRange = 19;        // degrees either side
constexpr float kPinRange = 23;
constexpr float kPerfectWithin = 1;    // strict bounds, degrees
constexpr float kCoolWithin = 4.4f;
constexpr int kGradePerfect = 1;
constexpr int kGradeCool = 2;
constexpr int kSecretCastCost = 3;
constexpr int kSecretRarity = 3;
constexpr int kRarityScoreCeiling = 100;  // a score at or above it falls back to workmanship / 3
constexpr int kMaxWorkmanship = 100;
constexpr int kCatchesPerWorkmanship = 13;

}  // namespace

// Phase 0 draws a new bar and pin position. Any other value is one frame of the swing, which goes
// on while m_flagCheckButtonReel is true and ends in ReleaseCast on the first frame it is false.
void FightingViewModel::CastingPhase(int nPhase) {
  CastingViewController* casting = m_pCastingVc.get();
  if (nPhase == 0) {
    boatHide = true;
    turtleHide = true;
    m_fCastingBarValue = eng::Random::Range(-kBarRange, kBarRange);
    m_fCastingPinRot = eng::Random::Range(-kPinRange, kPinRange);
    if (casting) {
      FightViewObjects::TurnZ(casting->_casting_Bar, m_fCastingBarValue);
      FightViewObjects::TurnZ(casting->_casting_Pin, m_fCastingPinRot);
    }
    return;
  }
  if (m_fCastingPinRot > kPinRange || m_fCastingPinRot < -kPinRange) {
    // Reverses the pin once per overshoot. After a turn at 23.4 the next frame may still be at
    // 23.1, outside the range; without the flag the direction would flip again there and the pin
    // could stick at the edge.
    if (!m_flagCastingPinCheck) {
      m_fCastingPinValue = -m_fCastingPinValue;
      m_flagCastingPinCheck = true;
    }
  } else {
    m_flagCastingPinCheck = false;
  }
  // The factor 60 makes m_fCastingPinValue degrees per sixtieth of a second, so the speed does not
  // depend on the frame rate: a value of 1 moves 60 degrees in a second.
  m_fCastingPinRot += m_fCastingPinValue * eng::Time::deltaTime() * 60;
  if (casting) FightViewObjects::TurnZ(casting->_casting_Pin, m_fCastingPinRot);
  if (m_flagCheckButtonReel) return;
  ReleaseCast();
}

void FightingViewModel::ReleaseCast() {
  if (CastingViewController* casting = m_pCastingVc.get()) {
    // The clamp affects only the drawn pin; the grade below uses the raw rotation.
    FightViewObjects::TurnZ(casting->_casting_Pin, std::clamp(m_fCastingPinRot, -kPinRange, kPinRange));
  }
  CastingCheck(CheckCastingPin(m_fCastingBarValue, m_fCastingPinRot));
  m_nPhase = 1;
  m_nCastingPhase = 2;
  m_nRodAniNum = 1;
  if (RodObject* rod = m_pRod.get()) rod->ChangeAnimation(1);
  ShowPauseButton(true);
  PlayCameraClip("Casting");
  m_GameSystem->m_flagCasting = true;
  ScheduleEvent(2, 1.5f);
  ScheduleEvent(0, eng::Random::Range(5.0f, 7.0f));
  ChooseCastFish();
}

// Picks the fish by priority: the map's challenge fish, then the retry fish, then GetFishID. Id 0
// means nothing chosen yet, so a challenge on a map without challenge fish drops through to
// GetFishID, even on a retry.
void FightingViewModel::ChooseCastFish() {
  PlayerInfoGroupBundle& info = *m_PlayerInfo;
  const bool retry = info.m_flagRetry;
  int fishId = 0;
  if (info.m_flagChallenge) {
    const std::vector<tbl_fishInfo> challenge = Player().Tables().GetChallenge(MapId());
    if (challenge.empty()) {
      eng::Log::Error(eng::LogCategory::Contents,
                      "Map " + std::to_string(MapId()) + " has no challenge fish; the cast draws an ordinary fish");
    } else {
      fishId = challenge.front().fishID;
    }
  }
  if (fishId == 0) fishId = retry && !info.m_flagChallenge ? info.m_wRetryFishID : GetFishID();
  info.m_wFishID = static_cast<std::uint16_t>(fishId);
  m_pCurrentFishRow = Player().Tables().GetTblFishInfo(fishId);
  m_pFishObject = "Fish_New/" + m_pCurrentFishRow.szResourcePath;
  // A retry keeps the special flag of the fish it repeats. Otherwise the flag is cleared and drawn
  // again.
  if (!retry) {
    info.m_isSpecialFish = false;
    // CheckSpecialFish advances a saved counter, so it must stay last in this condition: secret
    // casts and fish of rarity 4 or 5 then leave the counter alone.
    if (!m_GameSystem->m_secretMode && m_pCurrentFishRow.nRarity <= 3 && CheckSpecialFish()) {
      info.m_isSpecialFish = true;
    }
  }
  // A retry holds for one cast only.
  info.m_flagRetry = false;
}

// Both bounds are strict. With the bar at 10, a pin at 10.5 is perfect, a pin at 11 has a gap of
// exactly 1 and is only cool, and a pin at 15 gets 0.
int FightingViewModel::CheckCastingPin(float fBarValue, float fPinValue) {
  const float gap = std::fabs(fBarValue - fPinValue);
  if (gap < kPerfectWithin) return kGradePerfect;
  if (gap < kCoolWithin) return kGradeCool;
  return 0;
}

// The rates 10 and 5 are written again as display values in SetCheckCasting, so change both places
// together. Only a perfect cast counts toward the quest.
void FightingViewModel::CastingCheck(int nValue) {
  if (nValue == kGradePerfect) {
    m_wBigFishRate = 10;
    BF_Vibration::Casting();
    BF_Sound::Instance().PlayEffect(eSound::Voice_Perfect);
    SetCheckCasting(true);
    QuestManager::Instance().QuestCountUp(10, 1);
    SetQuestLabel();
  } else if (nValue == kGradeCool) {
    m_wBigFishRate = 5;
    BF_Vibration::Casting();
    BF_Sound::Instance().PlayEffect(eSound::Voice_Cool);
    SetCheckCasting(false);
  }
}

void FightingViewModel::SetCheckCasting(bool flagPerfect) {
  CastingViewController* casting = m_pCastingVc.get();
  if (!casting) return;
  FightViewObjects::Show(casting->_casting_Perfect, flagPerfect);
  FightViewObjects::Show(casting->_casting_Cool, !flagPerfect);
  FightViewObjects::Show(casting->_casting_Buff, true);
  BF_Localization& texts = BF_Localization::Instance();
  if (casting->_casting_buffText1) {
    casting->_casting_buffText1->text =
        StringFormat::Format(texts.GetText("Ingame_Comment_BigFish_Bonus", eTextCategory::Ingame), flagPerfect ? 10 : 5);
  }
  // Secret mode hides the second bonus line and empties its text.
  if (m_GameSystem->m_secretMode) {
    FightViewObjects::Show(casting->_casting_buff2, false);
    FightViewObjects::Show(casting->_casting_buffText2, false);
    if (casting->_casting_buffText2) casting->_casting_buffText2->text.clear();
    return;
  }
  FightViewObjects::Show(casting->_casting_buff2, true);
  FightViewObjects::Show(casting->_casting_buffText2, true);
  if (casting->_casting_buffText2) {
    casting->_casting_buffText2->text =
        StringFormat::Format(texts.GetTextCommon("Common_Title_Exp_Bonus_M"), flagPerfect ? 20 : 10);
  }
}

// A non-zero id in m_PlayerInfo is returned unchanged, so a fresh draw happens only when that id
// is 0.
int FightingViewModel::GetFishID() {
  const int current = m_PlayerInfo->m_wFishID;
  if (current != 0) return current;
  const BF_Table& tables = Player().Tables();
  std::vector<tbl_fishInfo> candidates;
  if (m_GameSystem->m_secretMode) {
    candidates = tables.GetSecretList(kSecretRarity);
  } else {
    const auto rarity = static_cast<std::uint8_t>(GetFishRarity());
    candidates = BookRewardCollected() ? tables.GetListRareWild(rarity, MapId()) : tables.GetListRare(rarity, MapId());
  }
  if (candidates.empty()) {
    // A broken table: the cast still needs a fish, so it takes any fish of the map.
    candidates = tables.GetList(static_cast<std::uint16_t>(MapId()));
    eng::Log::Error(eng::LogCategory::Contents, "No fish to cast for on map " + std::to_string(MapId()) +
                                                    "; the cast takes any fish of the map");
  }
  // Last resort when the map has no fish either: the first id in the whole table, or 1 if the
  // table is empty.
  if (candidates.empty()) return tables.GetTblFishInfo().empty() ? 1 : tables.GetTblFishInfo().begin()->first;
  // The upper bound of the integer Range is exclusive, so the index stays inside the list, which
  // is not empty here.
  return candidates[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))].fishID;
}

// Missing or short reward data counts as not collected. A map id of 0 wraps to a huge index and
// fails the size test.
bool FightingViewModel::BookRewardCollected() const {
  const auto& flags = Bundle().FishBookGroup.m_flagBookReward;
  const auto index = static_cast<std::size_t>(MapId() - 1);
  return flags && index < flags->size() && (*flags)[index];
}

// Each bound belongs to the higher rarity: 31 gives 2, 32 gives 3, 69 gives 4 and 70 gives 5.
int FightingViewModel::RarityFromScore(int nScore) {
  if (nScore >= 70) return 5;
  if (nScore >= 50) return 4;
  if (nScore >= 32) return 3;
  if (nScore >= 5) return 2;
  return 1;
}

int FightingViewModel::GetFishRarity() { return RarityFromScore(MapRarityScore()); }

// Repairs the saved values before handing out a reference into m_MapInfo, so writing through it
// changes the map data directly. Workmanship is capped first because the score's fallback is
// derived from it: a saved 250 with score 120 becomes 100 and 33. The map data is saved only if
// something was repaired.
std::uint16_t& FightingViewModel::MapRarityScore() {
  const auto index = static_cast<std::size_t>(MapId() - 1);
  std::uint16_t& workmanship = m_MapInfo->m_wMapWorkmanship[index];
  std::uint16_t& score = m_MapInfo->m_wRarityScore[index];
  bool changed = false;
  if (workmanship > kMaxWorkmanship) {
    eng::Log::Warning(eng::LogCategory::Contents, "Saved workmanship " + std::to_string(workmanship) + " of map " +
                                                      std::to_string(MapId()) + " is above 100; it counts as 100");
    workmanship = kMaxWorkmanship;
    changed = true;
  }
  if (score >= kRarityScoreCeiling) {
    eng::Log::Warning(eng::LogCategory::Contents, "Saved rarity score " + std::to_string(score) + " of map " +
                                                      std::to_string(MapId()) + " is out of range; it falls back");
    score = static_cast<std::uint16_t>(workmanship / 3);
    changed = true;
  }
  if (changed) Player().SaveMapData(MapId());
  return score;
}

// nCount is the number of this try since the last hit. With draws of 0 to 99 the bounds are
// percentages, rising from 3 on the first try to 20 on the sixth, and the seventh hits whatever
// the draw.
bool FightingViewModel::SpecialFishHits(int nCount, int nDraw) {
  switch (nCount) {
    case 1: return nDraw < 3;
    case 2: return nDraw < 7;
    case 3: return nDraw < 10;
    case 4: return nDraw < 12;
    case 5: return nDraw < 15;
    case 6: return nDraw < 20;
    case 7: return true;
    default: return false;
  }
}

// While the special buff is on, the count does not move. Otherwise each miss is saved and raises
// the next chance: from a saved 2 this is try 3, where a draw of 9 hits and resets to 0, while 10
// misses and saves 3.
bool FightingViewModel::CheckSpecialFish() {
  if (!m_GameSystem->m_flagTutorial) return false;
  const int draw = eng::Random::Range(0, 100);  // 0..99
  PlayerViewModel& player = Player();
  if (player.GetOnSpecialBuff()) return false;
  const int count = player.GetSpecialFishAppearanceCount() + 1;
  const bool hit = SpecialFishHits(count, draw);
  player.SetSpecialFishAppearanceCount(hit ? 0 : count);
  player.SaveSpecialFishAppearanceCount();
  return hit;
}

// Rarer catches push the score up faster until it reaches 100 or a rarity 5 fish is caught; both
// send it back to a third of workmanship. With workmanship 60, score 85 and a rarity 4 catch make
// 105, which becomes 20.
std::uint16_t FightingViewModel::RarityScoreAfterCatch(std::uint16_t wScore, std::uint16_t wWorkmanship,
                                                       std::uint8_t bRarity) {
  const auto fallback = static_cast<std::uint16_t>(wWorkmanship / 3);
  int score = wScore;
  switch (bRarity) {
    case 1:
    case 2: score += 4; break;
    case 3: score += 7; break;
    case 4: score += 20; break;
    case 5: score = fallback; break;
    default: break;
  }
  return score >= kRarityScoreCeiling ? fallback : static_cast<std::uint16_t>(score);
}

// Subtracting only when the score is large enough keeps the unsigned value from wrapping. With
// workmanship 90, a lost rarity 3 fish takes 45 to 25, and 15 to 30. Losing rarity 1 or 2 changes
// nothing.
std::uint16_t FightingViewModel::RarityScoreAfterLoss(std::uint16_t wScore, std::uint16_t wWorkmanship,
                                                      std::uint8_t bRarity) {
  const auto fallback = static_cast<std::uint16_t>(wWorkmanship / 3);
  switch (bRarity) {
    case 3: return wScore < 20 ? fallback : static_cast<std::uint16_t>(wScore - 20);
    case 4: return wScore < 30 ? fallback : static_cast<std::uint16_t>(wScore - 30);
    case 5: return fallback;
    default: return wScore;
  }
}

void FightingViewModel::PlusRarityScore(std::uint8_t bRarity) {
  // Fetch the score first: this call also caps the workmanship that MapWorkmanship reads on the
  // next line.
  std::uint16_t& score = MapRarityScore();
  SetRarityScore(score, RarityScoreAfterCatch(score, MapWorkmanship(), bRarity));
}

void FightingViewModel::MinusRarityScore(std::uint8_t bRarity) {
  std::uint16_t& score = MapRarityScore();
  SetRarityScore(score, RarityScoreAfterLoss(score, MapWorkmanship(), bRarity));
}

void FightingViewModel::SetRarityScore(std::uint16_t& score, std::uint16_t wNewScore) {
  if (score == wNewScore) return;
  score = wNewScore;
  // Saved at once: a score kept only in memory was lost with the next quit after a loss or at workmanship 100.
  Player().SaveMapData(MapId());
}

std::uint16_t FightingViewModel::MapWorkmanship() const {
  return m_MapInfo->m_wMapWorkmanship[static_cast<std::size_t>(MapId() - 1)];
}

// Thirteen catches on a map earn one point of workmanship: a count of 12 becomes 13, resets to 0
// and adds the point. At 100 catches are no longer counted.
void FightingViewModel::PlusMapScore() {
  const auto index = static_cast<std::size_t>(MapId() - 1);
  std::uint16_t& workmanship = m_MapInfo->m_wMapWorkmanship[index];
  if (workmanship >= kMaxWorkmanship) return;
  std::uint16_t& successes = m_MapInfo->m_wSuccessCount[index];
  successes = static_cast<std::uint16_t>(successes + 1);
  if (successes >= kCatchesPerWorkmanship) {
    successes = 0;
    workmanship = static_cast<std::uint16_t>(std::min(workmanship + 1, kMaxWorkmanship));
  }
  Player().SaveMapData(MapId());
}

// Outside secret mode the price is the challenge count, so a longer challenge chain costs more per
// cast. The turtle effect makes either kind of cast free.
int FightingViewModel::CastCost() const {
  if (Player().GetTurtleEffect()) return 0;
  return m_GameSystem->m_secretMode ? kSecretCastCost : Player().GetChallengeCount();
}

bool FightingViewModel::CanPayCast() const { return Player().GetNeedle() >= CastCost(); }

// Does not check the balance itself, so ask CanPayCast first.
void FightingViewModel::PayCast() {
  PlayerViewModel& player = Player();
  isPlay = true;
  // Cleared first so that a capsule used on an earlier cast does not count for this one. Secret
  // casts then use up none.
  player.SetOnStkTimeCapsule(false);
  player.SetOnXpCapsule(false);
  player.SetOnCoinCapsule(false);
  if (!m_GameSystem->m_secretMode) {
    if (player.GetShowStkTimeCapsule() && player.GetStkTimeCapsuleCount() > 0) {
      player.SetOnStkTimeCapsule(true);
      player.SubCapsuleItemSTime(1);
      player.SaveCapsuleItemSTime();
    }
    if (player.GetShowXpCapsule() && player.GetXpCapsuleCount() > 0) {
      player.SetOnXpCapsule(true);
      player.SubCapsuleItemXP(1);
      player.SaveCapsuleItemXP();
    }
    if (player.GetShowCoinCapsule() && player.GetCoinCapsuleCount() > 0) {
      player.SetOnCoinCapsule(true);
      player.SubCapsuleItemCoin(1);
      player.SaveCapsuleItemCoin();
    }
  }
  const int cost = CastCost();
  if (cost > 0) player.SubNeedle(cost);  // SetNeedle saves at once
}
