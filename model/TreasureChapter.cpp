/*
 * Derives a chapter's buff level from the copy counts of its twelve treasures. Read only inspects
 * the counts, while Evaluate also stores the level in the player's bundle and saves it.
 */
#include "model/TreasureChapter.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "model/PlayerViewModel.h"

namespace {

constexpr std::uint16_t kLevelAllOwned = 2;
constexpr std::uint16_t kLevelAllThree = 5;
constexpr std::uint16_t kLevelAllFive = 10;

void CheckChapter(int chapter) {
  if (chapter < 0 || chapter >= TreasureChapter::kChapters) {
    throw std::out_of_range("treasure chapter " + std::to_string(chapter) + " is outside 0 to 3");
  }
}

}  // namespace

std::uint16_t TreasureChapter::Steps::Level() const {
  // Tested from the top down, because a chapter with five of each also meets the lower steps.
  if (allFive) return kLevelAllFive;
  if (allThree) return kLevelAllThree;
  return allOwned ? kLevelAllOwned : 0;
}

TreasureChapter::Steps TreasureChapter::Read(const PlayerViewModel& player, int chapter) {
  CheckChapter(chapter);
  Steps steps{true, true, true};
  // Chapter 2 covers positions 24 to 35.
  const int first = chapter * kTreasures;
  for (int index = first; index < first + kTreasures; ++index) {
    const std::uint16_t copies = player.GetTreasureCount(index);
    steps.allOwned = steps.allOwned && copies >= 1;
    steps.allThree = steps.allThree && copies >= 3;
    steps.allFive = steps.allFive && copies >= kMaxCopies;
  }
  return steps;
}

TreasureChapter::Steps TreasureChapter::Evaluate(PlayerViewModel& player, int chapter) {
  // Read throws on a bad chapter before anything is written.
  const Steps steps = Read(player, chapter);
  std::vector<std::uint16_t>& levels = player.PlayerBundle->TreasureBookGroup.m_wTreasureBuff;
  // A level list too short for this chapter is left as it is; the save below runs either way.
  if (steps.allOwned && static_cast<std::size_t>(chapter) < levels.size()) levels[chapter] = steps.Level();
  player.SaveTreasureBuff(chapter);
  return steps;
}
