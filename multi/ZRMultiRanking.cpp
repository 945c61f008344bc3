/*
 * Counts the records that beat the given one instead of sorting: damages 50, 80, 50 rank 2, 1, 3.
 */
#include "multi/ZRMultiRanking.h"

int ZRMultiRanking::GetRank(const std::vector<ZRMultiPlayerInfo>& players, std::size_t position) {
  const int damage = players.at(position).Damage;
  int rank = 1;
  for (std::size_t p = 0; p < players.size(); ++p) {
    if (players[p].Damage > damage || (players[p].Damage == damage && p < position)) ++rank;
  }
  return rank;
}
