#pragma once
#include <vector>

struct SmeltingGroupBundle;
class PlayerViewModel;

// The three smelting options of one equipped kind (1 rod, 2 reel, 3 lure, 4 line) inside the
// player's smelting group: type, value and lock of each, and the kind's upgrade mark.
struct SmeltingKind {
  static constexpr int kOptions = 3;

  int kind;
  std::vector<int>& types;
  std::vector<float>& values;
  std::vector<bool>& locks;
  bool& upgrade;

  // The kind's arrays, each made exactly three long (a short or long save is mended with a log line).
  static SmeltingKind Of(SmeltingGroupBundle& smelting, int kind);
  int LockCount() const;
  // Saves the kind's types and values, its locks, or its upgrade mark.
  void SaveOptions(PlayerViewModel& player) const;
  void SaveLocks(PlayerViewModel& player) const;
  void SaveUpgrade(PlayerViewModel& player) const;
};
