/*
 * Joins a fish's table rows with the player's stored values into one snapshot. The player's values
 * lie in parallel arrays indexed by fish id minus one, and a record is made only when all five
 * arrays reach that index. The record holds copies, so later changes to the player do not show in
 * it.
 */
#include "collection/book/FishBookRecord.h"

#include "collection/book/FishBookStage.h"
#include "data/tables/BF_Table.h"
#include "engine/services/Log.h"
#include "model/PlayerViewModel.h"

namespace {

// A column can be absent altogether or shorter than the fish list; both count as no entry.
template <class T>
bool Has(const std::optional<std::vector<T>>& values, std::size_t i) {
  return values && i < values->size();
}

}  // namespace

std::optional<FishBookRecord> FishBookRecord::Of(const PlayerViewModel& player, const BF_Table& tables,
                                                 const tbl_fishBook& row) {
  const tbl_fishInfo info = tables.GetTblFishInfo(row.fishID);
  const FishBookGroupBundle& group = player.PlayerBundle->FishBookGroup;
  // Fish 12 is at index 11. Id 0 would wrap around on subtraction, so it gets index 0 here and is
  // refused by the test below.
  const std::size_t i = row.fishID > 0 ? row.fishID - 1u : 0;
  const bool stored = row.fishID > 0 && Has(group.m_wFishBookCount, i) && Has(group.m_wFishCount, i) &&
                      Has(group.m_fFishBestLength, i) && Has(group.m_szFishDate, i) &&
                      Has(group.m_wFishRankingPoint, i);
  if (!info.hasValue || !stored) {
    eng::Log::Error(eng::LogCategory::Contents, "The fish book lists fish id " + std::to_string(row.fishID) +
                                                    " of map " + std::to_string(row.nMap_ID) +
                                                    ", which has no fish row or player record; it is not shown");
    return std::nullopt;
  }
  FishBookRecord record;
  record.book = row;
  record.info = info;
  record.stage = (*group.m_wFishBookCount)[i];
  record.catches = (*group.m_wFishCount)[i];
  record.bestLength = (*group.m_fFishBestLength)[i];
  // A single date may be missing inside a present column; it becomes empty text and does not
  // reject the fish.
  record.date = (*group.m_szFishDate)[i].value_or("");
  record.rankingPoint = (*group.m_wFishRankingPoint)[i];
  return record;
}

std::optional<FishBookRecord> FishBookRecord::Of(const PlayerViewModel& player, const BF_Table& tables, int fishId) {
  // Walks the rows in table order and takes the first with this id, so the reward values come from
  // that row if the id is listed more than once.
  for (const auto& [key, row] : tables.GetTblFishBook()) {
    if (row.fishID == fishId) return Of(player, tables, row);
  }
  eng::Log::Error(eng::LogCategory::Contents, "The fish book has no row for fish id " + std::to_string(fishId) +
                                                  "; it shows and pays nothing for it");
  return std::nullopt;
}

bool FishBookRecord::RewardDue() const { return FishBookStage::IsDue(stage, catches); }
int FishBookRecord::RewardValue() const { return FishBookStage::RewardValue(book, stage); }
