#pragma once

namespace eng {
class Transform;
}
class ReadyViewController;

// Draws the lobby's package buttons and the hook-pack, level-up package and start-pack panels
// over the lobby page, and hands their parts to the page.
class PackageOffersLayout {
 public:
  static void Build(ReadyViewController& page, eng::Transform* root);
};
