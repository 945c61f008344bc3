#pragma once
#include <memory>
#include <utility>

#include "data/bundle/PlayerBundleV1.h"

// The twin of the fish object's hooked-fish behaviour; the bindings register it over the bundle.
class FishViewModel {
 public:
  explicit FishViewModel(std::shared_ptr<PlayerBundleV1> bundle) : MyChar(std::move(bundle)) {}

  std::shared_ptr<PlayerBundleV1> MyChar;
};
