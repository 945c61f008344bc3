#pragma once
#include "engine/math/Vector2.h"

namespace eng {
class Transform;
}

class ShopViewController;

// The shop's lists and sub-panels inside the content area (`at`, `size`): the M-coin list, the
// needle, coin-pack, feed-pack and ad-reward panels, and the premium offer over the whole page.
class ShopPanelsLayout {
 public:
  static void BuildMCoinList(ShopViewController& shop, eng::Transform* root, eng::Vector2 at, eng::Vector2 size);
  static void BuildNeedlePanel(ShopViewController& shop, eng::Transform* root, eng::Vector2 at, eng::Vector2 size);
  static void BuildCoinPackPanel(ShopViewController& shop, eng::Transform* root, eng::Vector2 at, eng::Vector2 size);
  static void BuildFeedPanel(ShopViewController& shop, eng::Transform* root, eng::Vector2 at, eng::Vector2 size);
  static void BuildAdPanel(ShopViewController& shop, eng::Transform* root, eng::Vector2 at, eng::Vector2 size);
  static void BuildPremiumOffer(ShopViewController& shop, eng::Transform* root);
};
