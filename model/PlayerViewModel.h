#pragma once
#include <memory>
#include <utility>

#include "data/bundle/PlayerBundleV1.h"

// The player's live state over one bundle. Only its construction is here; the model layer adds
// the values and their loads and saves.
class PlayerViewModel {
 public:
  explicit PlayerViewModel(std::shared_ptr<PlayerBundleV1> bundle) : PlayerBundle(std::move(bundle)) {}

  std::shared_ptr<PlayerBundleV1> PlayerBundle;
};
