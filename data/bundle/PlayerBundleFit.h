#pragma once
#include <optional>
#include <string>

#include "data/bundle/PlayerBundleV1.h"

class BF_Table;

// Whether a bundle read from outside holds every array at the length the tables give it. The
// model indexes the per-fish, per-map and per-treasure arrays and the key lists by table rows,
// so a bundle with one missing or short would make it throw later.
class PlayerBundleFit {
 public:
  // The first array that is missing or shorter than the tables need, with its path; none when it fits.
  static std::optional<std::string> FirstMisfit(const PlayerBundleV1& bundle, const BF_Table& tables);
};
