/*
 * Re-rolls and locks the options of one equipped item through a SmeltingKind, whose references
 * point into the player's bundle, so a roll changes the player at once. A re-roll turns the item's
 * level into a first band, adds a random grade to it, and draws the value between that band's
 * limits in the tables. Coins are tested before anything is rolled, and the roll is saved together
 * with the payment.
 */
#include "shop/Smelter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/bundle/SmeltingGroupBundle.h"
#include "data/tables/BF_Table.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Random.h"
#include "model/PlayerViewModel.h"
#include "platform/ZRPlatform.h"
#include "shop/EquipPurchase.h"
#include "shop/SmeltingKind.h"

namespace {

constexpr int kMaxLocks = 2;  // one option always stays open to the re-roll
constexpr int kLevelsPerStep = 5;
constexpr int kBandsPerStep = 4;
constexpr int kTopSection = 25;

void ReportSmelting(int kind) {
  ZRPlatform& platform = ZRPlatform::Instance();
  switch (kind) {
    case 1: platform.FBAppEvent_SmeltingRod(); break;
    case 2: platform.FBAppEvent_SmeltingReel(); break;
    case 3: platform.FBAppEvent_SmeltingLure(); break;
    default: platform.FBAppEvent_SmeltingLine(); break;
  }
}

}  // namespace

// Level 0 stands alone at 0; levels 1 to 4 give 1, 5 to 9 give 5, 25 to 29 give 21, and 30 upward
// 25. With a grade of 0 to 3 added, level 7 draws from bands 5 to 8.
int Smelter::Section(int equippedId, int kind) {
  const int level = equippedId - EquipPurchase::BaseOf(kind);
  if (level == 0) return 0;
  if (level < 0 || level >= 6 * kLevelsPerStep) return kTopSection;
  return 1 + kBandsPerStep * (level / kLevelsPerStep);
}

// Each test draws anew among what the earlier ones left: 20 of the remaining 95, then 33 of the
// remaining 75, which keeps the shares true to the whole hundred. This counts on Range leaving out
// its upper bound.
int Smelter::Probability() {
  if (eng::Random::Range(0, 100) < 5) return 3;
  if (eng::Random::Range(0, 95) < 20) return 2;
  if (eng::Random::Range(0, 75) < 33) return 1;
  return 0;
}

// 0.125 becomes 12.5, then 12, and comes out as 0.12; 0.375 becomes 37.5, then 38, and comes out
// as 0.38.
float Smelter::Hundredths(float value) {
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

// Draws again until the type is in none of the three places, so a re-rolled option does not get
// its own old type back either. At most three of the eight types are taken, which leaves the loop
// at least five to find.
int Smelter::DistinctType(const SmeltingKind& options) {
  for (;;) {
    const int type = eng::Random::Range(1, kTypes + 1);
    if (std::find(options.types.begin(), options.types.end(), type) == options.types.end()) return type;
  }
}

void Smelter::RollOptions(SmeltingKind& options, int section, const BF_Table& tables) {
  for (int i = 0; i < SmeltingKind::kOptions; ++i) {
    if (options.locks[i]) continue;
    const int type = DistinctType(options);
    // Stored before the next option is drawn, so that one cannot pick the same type.
    options.types[i] = type;
    const tbl_smelting band = tables.GetTemplate(static_cast<std::uint16_t>(type),
                                                 static_cast<std::uint16_t>(section + Probability()));
    options.values[i] = Hundredths(eng::Random::Range(band.m_wMin, band.m_wMax));
  }
}

Smelter::Result Smelter::Reroll(PlayerViewModel& player, int kind, const BF_Table& tables) {
  SmeltingKind options = SmeltingKind::Of(player.PlayerBundle->SmeltingGroup, kind);
  const int cost = RerollCost(options.LockCount());
  // Two locks make the price 3,000. Cheat mode has to pass this test too, though it pays nothing
  // below.
  if (player.GetCoin() < cost) return Result::NoMoney;
  const int section = Section(EquipPurchase::EquippedOf(player, kind), kind);
  const bool stored = eng::PlayerPrefs::WriteTogether([&] {
    RollOptions(options, section, tables);
    // Runs after the roll, so the new options are already in the bundle.
    player.LoadStats();
    options.SaveOptions(player);
    if (options.upgrade) {
      options.upgrade = false;
      options.SaveUpgrade(player);
    }
    if (!player.IsCheetMode()) {
      player.SubCoin(cost);
      player.SaveCoin();
    }
  });
  // A failed store is only logged: the new options stay in memory and the result is still Done.
  if (!stored) {
    eng::Log::Error(eng::LogCategory::Contents, "The smelting of kind " + std::to_string(kind) +
                                                    " could not be stored; the store keeps the options and coins"
                                                    " from before it until the next save");
  }
  for (int i = 0; i < SmeltingKind::kOptions; ++i) {
    if (!options.locks[i]) ReportSmelting(kind);
  }
  ZRPlatform::Instance().FBAppEvent_Contents("Smelting_Success");
  return Result::Done;
}

Smelter::Result Smelter::ToggleLock(PlayerViewModel& player, int kind, int option) {
  SmeltingKind options = SmeltingKind::Of(player.PlayerBundle->SmeltingGroup, kind);
  // An option below 1 is taken as 1 and one above 3 as 3, giving an index of 0 to 2.
  const std::size_t i = static_cast<std::size_t>(std::clamp(option, 1, SmeltingKind::kOptions) - 1);
  Result result = Result::Done;
  if (options.locks[i]) {
    options.locks[i] = false;
  } else if (options.LockCount() >= kMaxLocks) {
    eng::Log::Warning(eng::LogCategory::Contents, "A third smelting option cannot be locked; nothing changes");
  } else if (player.GetCoin() < kLockPrice) {
    result = Result::NoMoney;
  } else {
    eng::PlayerPrefs::WriteTogether([&] {
      options.locks[i] = true;
      player.SubCoin(kLockPrice);
      player.SaveCoin();
    });
  }
  options.SaveLocks(player);
  return result;
}
