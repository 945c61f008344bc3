#pragma once

class BF_Table;
class PlayerViewModel;
struct SmeltingKind;

// The rules of smelting: re-rolling the unlocked options of one equipped item for coins, with a
// rarity grade drawn for each option, and locking options against re-rolls.
class Smelter {
 public:
  static constexpr int kBaseCost = 1000;   // a re-roll, plus as much again per locked option
  static constexpr int kLockPrice = 10000;
  static constexpr int kTypes = 8;         // option types 1 to 8
  static constexpr int kGrades = 4;        // 0 to 3, rarest last

  enum class Result { Done, NoMoney };

  // The first band of an item's value range: each step of five levels moves onto the next four.
  static int Section(int equippedId, int kind);
  // A grade: 3 at 5 %, 2 at 20 %, 1 at 33 %, 0 at 42 %.
  static int Probability();
  static int RerollCost(int lockCount) { return kBaseCost + kBaseCost * lockCount; }
  // New types and values for the unlocked options of the kind; nothing else changes.
  static void RollOptions(SmeltingKind& options, int section, const BF_Table& tables);
  // The whole re-roll: coins tested and taken, options rolled, stats and everything saved at once.
  static Result Reroll(PlayerViewModel& player, int kind, const BF_Table& tables);
  // Unlocks for free, or locks for 10,000 coins; locks are saved either way.
  static Result ToggleLock(PlayerViewModel& player, int kind, int option);
  // A float rounded to two decimals, halves to even.
  static float Hundredths(float value);

 private:
  static int DistinctType(const SmeltingKind& options);
};
