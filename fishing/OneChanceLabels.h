#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The labels of the one-chance offer panel, which the in-game page builds and hands to the fight
// model; pieces in the order rod, reel, lure, line. One not built stays empty and is skipped.
struct OneChanceLabels {
  eng::Ref<eng::Text> tries;     // "Tries left 3/5"
  eng::Ref<eng::Text> subtitle;  // who the offer is for
  std::array<eng::Ref<eng::Text>, 4> now;     // current levels
  std::array<eng::Ref<eng::Text>, 4> target;  // the level offered
  std::array<eng::Ref<eng::Text>, 4> gap;     // "▲3"
  eng::Ref<eng::Text> total;     // the summed shop prices
  eng::Ref<eng::Text> sale;      // what the offer costs
};
