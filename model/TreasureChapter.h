#pragma once
#include <cstdint>

class PlayerViewModel;

// One chapter of the treasure book: twelve treasures whose copies decide the chapter's buff level.
// The book's purchases and the treasures found while fishing both evaluate it here, so the two
// always agree on the level.
class TreasureChapter {
 public:
  static constexpr int kChapters = 4;
  static constexpr int kTreasures = 12;  // per chapter
  static constexpr std::uint16_t kMaxCopies = 5;

  // How far the whole chapter has come: every treasure owned at least once, three and five times.
  struct Steps {
    bool allOwned = false;
    bool allThree = false;
    bool allFive = false;
    // 2, 5 or 10; 0 while a treasure is missing.
    std::uint16_t Level() const;
  };

  // Chapter of a treasure position (0 to 47).
  static int Of(int treasureIndex) { return treasureIndex / kTreasures; }
  static Steps Read(const PlayerViewModel& player, int chapter);
  // Sets the chapter's buff level once all twelve are owned (a missing one leaves the stored level
  // as it is) and saves it.
  static Steps Evaluate(PlayerViewModel& player, int chapter);
};
