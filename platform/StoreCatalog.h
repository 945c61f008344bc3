#pragma once
#include <vector>

#include "engine/store/StoreListing.h"

class BF_Table;

// What the stand-in store's console lists for the game's 23 products: prices from the design
// tables where they hold them (shop packs, packages, tanks), in US cents.
class StoreCatalog {
 public:
  static std::vector<eng::StoreListing> Listings(const BF_Table& tables);
};
