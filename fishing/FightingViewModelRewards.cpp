/*
 * Holds the arithmetic behind a catch: length, ranking points, experience, coins and achievement
 * steps, each worked out from the arguments alone. LandingResult feeds the rolled length into the
 * ranking points, and the challenge-multiplied coins into CoinReward, so the order of those calls
 * matters. RecordCatch is the one method here that changes stored data, writing a new best into
 * the fish book.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "data/bundle/PlayerBundleV1.h"
#include "engine/services/Log.h"
#include "fishing/FightingViewModel.h"

namespace {

constexpr std::array<std::uint64_t, 5> kRankingThresholds{10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

int Trunc(double value) { return static_cast<int>(std::trunc(value)); }

// A whole percentage of an amount, truncated; in whole numbers, so 70 % of 100 is 70, not 69.99.
int Percent(int amount, int percent) { return static_cast<int>(static_cast<long long>(amount) * percent / 100); }

}  // namespace

// For a roll of 1 to 10000 the chances are 0.01 % for 1.5, 0.99 % for 1.4, 9 % for 1.3, 25 % for
// 1.2, 30 % for 1.1 and 35 % for 1.0. The tests must stay in rising order.
float FightingViewModel::LengthFactor(int r) {
  if (r <= 1) return 1.5f;
  if (r <= 100) return 1.4f;
  if (r <= 1000) return 1.3f;
  if (r <= 3500) return 1.2f;
  if (r <= 6500) return 1.1f;
  return 1.0f;
}

float FightingViewModel::CatchLength(float fFactor, float fBonus, int flength) {
  return std::max(fFactor * fBonus * static_cast<float>(flength), static_cast<float>(flength));
}

std::uint32_t FightingViewModel::RankingPoints(float fLength, int flength, int nRarity, int nMapId) {
  double ratio = 1;
  if (flength > 0) {
    ratio = static_cast<double>(fLength) / flength;
  } else {
    eng::Log::Warning(eng::LogCategory::Contents, "A fish row has no length; its ranking points count the ratio as 1");
  }
  // A length of 6250 against a table length of 5000, rarity 4 on map 2, gives 1.25 * 4 * 20 * 2 =
  // 200 points.
  const double points = std::trunc(ratio * nRarity * 20 * nMapId);
  return points > 0 ? static_cast<std::uint32_t>(points) : 0;
}

// Each part is a share of the base, not of the running total, so bonuses add up and don't
// compound: base 100 with rate 10 and a capsule gets 20 and 20.
RewardLine FightingViewModel::ExpReward(int nBaseExp, std::uint16_t wBigFishRate, bool xpCapsule, float fXpBonus) {
  RewardLine line;
  line.Start(nBaseExp);
  if (wBigFishRate == 10) line.Add(Percent(nBaseExp, 20));
  if (wBigFishRate == 5) line.Add(Percent(nBaseExp, 10));
  if (xpCapsule) line.Add(Percent(nBaseExp, 20));
  if (fXpBonus > 0) line.Add(Trunc(fXpBonus * 0.01 * nBaseExp));
  return line;
}

int FightingViewModel::ChallengeCoins(int nBaseCoin, bool challenge, int nChallengeCount) {
  if (!challenge) return nBaseCoin;
  // Doubles per count: 100 coins at count 3 pay 800. Computed as a double and capped at two
  // billion, so the cast back to int can't overflow.
  return static_cast<int>(std::min(static_cast<double>(nBaseCoin) * std::pow(2.0, nChallengeCount), 2.0e9));
}

// Combined values equal the sum of the single ones, 30 for new, 20 for record and 50 for kind, so
// changing one means changing its combinations too.
int FightingViewModel::MarkCoinBonus(bool isNew, bool isRecord, bool isKind) {
  if (isNew && isRecord && isKind) return 100;
  if (isNew && isRecord) return 50;
  if (isNew && isKind) return 80;
  if (isRecord && isKind) return 70;
  if (isNew) return 30;
  if (isRecord) return 20;
  if (isKind) return 50;
  return 0;
}

RewardLine FightingViewModel::CoinReward(int nCoins, bool isNew, bool isRecord, bool isKind, bool coinCapsule,
                                         float fCoinBonus) {
  RewardLine line;
  line.Start(nCoins);
  line.Add(Percent(nCoins, MarkCoinBonus(isNew, isRecord, isKind)));
  if (coinCapsule) line.Add(Percent(nCoins, 20));
  if (fCoinBonus > 0) line.Add(Trunc(nCoins * static_cast<double>(fCoinBonus) * 0.01));
  return line;
}

int FightingViewModel::RankingAchievement(std::uint32_t dwBefore, std::uint32_t dwAdd) {
  for (std::size_t i = 0; i < kRankingThresholds.size(); ++i) {
    if (dwBefore < kRankingThresholds[i]) {
      // Only the first threshold above the old total is tested: 9,900 plus 200 returns 1. The sum
      // is 64-bit so that it can't wrap.
      return static_cast<std::uint64_t>(dwBefore) + dwAdd >= kRankingThresholds[i] ? static_cast<int>(i) + 1 : 0;
    }
  }
  return 0;
}

void FightingViewModel::RecordCatch(int wFishID, float fLengthCm, std::uint32_t dwRankingPoint,
                                    const std::string& date, int nMoney) {
  FishBookGroupBundle& book = Bundle().FishBookGroup;
  const auto i = static_cast<std::size_t>(wFishID - 1);
  // All four lists are checked before anything is written, so an entry's length, points, date and
  // money always change together.
  if (wFishID < 1 || !book.m_fFishBestLength || !book.m_wFishRankingPoint || !book.m_szFishDate ||
      !book.m_wFishMoney || i >= book.m_fFishBestLength->size() || i >= book.m_wFishRankingPoint->size() ||
      i >= book.m_szFishDate->size() || i >= book.m_wFishMoney->size()) {
    eng::Log::Error(eng::LogCategory::Contents,
                    "Fish " + std::to_string(wFishID) + " has no fish-book entry; its catch is not recorded");
    return;
  }
  float& best = (*book.m_fFishBestLength)[i];
  if (!(fLengthCm > best)) return;  // the record stands with its own ranking point and date
  best = fLengthCm;
  (*book.m_wFishRankingPoint)[i] = static_cast<std::uint16_t>(std::min<std::uint32_t>(dwRankingPoint, 0xFFFF));
  (*book.m_szFishDate)[i] = date;
  (*book.m_wFishMoney)[i] = static_cast<std::uint16_t>(std::clamp(nMoney, 0, 0xFFFF));
}
