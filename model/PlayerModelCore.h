#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/bundle/DateTime.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"

class BF_Table;
struct PlayerModelHooks;

// What every part of the player model shares: the bundle it works on, the tables, the five
// reactive values mirrored into the player group, and the plain end-time entries by key.
class PlayerModelCore {
 public:
  static constexpr int kMaxLevel = 110;

  PlayerModelCore(std::shared_ptr<PlayerBundleV1> bundle, const BF_Table& tables);
  PlayerModelCore(const PlayerModelCore&) = delete;
  PlayerModelCore& operator=(const PlayerModelCore&) = delete;

  std::shared_ptr<PlayerBundleV1> PlayerBundle;  // shared with the data manager

  int PreviousLevel = 0;         // level at the start of the last experience step
  int DifferenceLevel = 0;       // level change of an experience step taken at the cap
  int levelUpRewardCoin = 0;     // coins of this step's level-ups, paid by the level-up popup
  std::function<void(int)> OnChangedGold;  // signed change of coins

  eng::ReactiveProperty<std::int64_t> Exp;  // cumulative experience
  eng::ReactiveProperty<int> Level;         // 1 to 110
  eng::ReactiveProperty<int> Needle;
  eng::ReactiveProperty<int> Coin;
  eng::ReactiveProperty<int> MCoin;

  // Plain end-time entries: the decimal text of the date's 64-bit code; "0" or nothing means none.
  void WriteTimestamp(const std::string& key, const DateTime& time) const;
  DateTime ReadTimestamp(const std::string& key, const DateTime& defaultValue) const;
  // Seconds from the cheat-resistant now to `endTime`, negative once it has passed.
  double CalculateRemainingTimeStamp(const DateTime& endTime) const;

  const BF_Table& Tables() const { return tables_; }
  PlayerModelHooks& Hooks() const;

 protected:
  PlayerGroupBundle& _playerGroup;

 private:
  void Mirror();
  void ApplyLevelStats(int level);

  const BF_Table& tables_;
  eng::Disposable levelMirror_, expMirror_, needleMirror_, coinMirror_, mcoinMirror_, levelStats_;
};
