/*
 * Pays one stage's reward per call: it reads the fish's record, changes the player in memory and
 * saves the changes together. A fish with 12 catches at stage 0 goes to stage 1 with 7 left, which
 * is due again and takes a second call.
 */
#include "collection/book/FishBookReward.h"

#include <string>

#include "collection/book/FishBookRecord.h"
#include "collection/book/FishBookStage.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "model/PlayerViewModel.h"

std::optional<FishBookReward::Paid> FishBookReward::PayDue(PlayerViewModel& player, const BF_Table& tables,
                                                           int fishId) {
  const std::optional<FishBookRecord> record = FishBookRecord::Of(player, tables, fishId);
  if (!record || !record->RewardDue()) return std::nullopt;
  Paid paid;
  paid.value = record->RewardValue();
  FishBookGroupBundle& group = player.PlayerBundle->FishBookGroup;
  // A record exists, so the id is above 0 and this index lies inside both arrays.
  const std::size_t i = static_cast<std::size_t>(fishId - 1);
  // Both lines work from the record's copy, so the target is still the old stage's after the stage
  // has moved on.
  const bool stored = eng::PlayerPrefs::WriteTogether([&] {
    (*group.m_wFishBookCount)[i] = FishBookStage::Next(record->stage);
    (*group.m_wFishCount)[i] = static_cast<std::uint16_t>(record->catches - FishBookStage::Target(record->stage));
    player.AddCoin(paid.value);
    paid.levelUp = player.AddExp(paid.value, false);
    player.SaveFishBookCount(fishId);
    player.SaveFishCount(fishId, false);
    player.SaveCoin();
  });
  if (!stored) {
    eng::Log::Error(eng::LogCategory::Contents, "The book reward of fish " + std::to_string(fishId) +
                                                    " could not be stored; the store keeps it due until the next save");
  }
  return paid;
}
