#pragma once

namespace eng {
class Transform;
}

class ReadyViewController;

// The lobby page's template inside the in-game page, drawn in code on the 720 x 1280 canvas: the
// navigation buttons in two columns beside the water, the games-service buttons, the map-name
// banner, the challenge panel, the effect icons, the capsules and the text popup. The middle of the
// lower third stays clear for the reel button.
class ReadyPageLayout {
 public:
  static ReadyViewController* Build(eng::Transform* parent);
};
