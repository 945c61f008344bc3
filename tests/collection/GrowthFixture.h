#pragma once
#include <cstdint>
#include <memory>

#include "AquariumFixture.h"
#include "collection/aquarium/AquaSlot.h"
#include "data/bundle/DateTime.h"
#include "data/tables/tbl_aquarium.h"

class PlayerViewModel;

// The aquarium on the fake clock, with kept fish of one kind (fish 10, worth 130 coins in the
// shipped fish table) landed some seconds before now at 200 coins.
class GrowthFixture : public AquariumFixture {
 protected:
  static constexpr std::uint16_t kFishId = 10;
  static constexpr int kCatchCoins = 200;
  static constexpr int kFeedStep = 1800;  // every shipped tank's seconds of growth per feeding
  static constexpr int kCoolDown = 3600;  // every shipped tank's seconds between free feedings
  static constexpr double kDay = 86400;

  static DateTime Now();
  // A fish landed in `tank` `secondsAgo` before now, kept while that tank was selected.
  AquaSlot& Keep(int tank, double secondsAgo = 0, std::uint32_t feed = 0);
  static tbl_aquarium Row(int tank);
  // One frame of the aquarium page: the growth pass at now.
  void Frame();
  void Advance(double seconds);
  // Sets the device clock back (or forward, for a negative value).
  void SetBack(double seconds);
  // A player model over a fresh bundle, registered where the aquarium finds it; `coins` saved.
  // Its level-up popups are counted in `levelUps`.
  std::shared_ptr<PlayerViewModel> Player(int coins = 0);
  int levelUps = 0;
  // The player as the next run loads it from the store.
  static std::shared_ptr<PlayerViewModel> PlayerAfterRestart();
};
