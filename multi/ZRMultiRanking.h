#pragma once
#include <cstddef>
#include <vector>

#include "data/bundle/ZRMultiPlayerInfo.h"

// The rank of one record of a match: more damage ranks higher, equal damage goes to the lower
// list position. Positions, not the records' own slot numbers, break ties, so a record that never
// got its player info cannot share a rank with another.
class ZRMultiRanking {
 public:
  // 1 to players.size(); the ranks of a list are a permutation of these.
  static int GetRank(const std::vector<ZRMultiPlayerInfo>& players, std::size_t position);
};
