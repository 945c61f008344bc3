#pragma once

namespace eng {
class Transform;
}
class PopupUiViewController;

// Draws the common popup's talking character: the guide's portrait and speech, the level-up and
// book-reward cards, the tutorial-end, out-of-needles and smelting panels, and binds their buttons.
class TutorialCharacterLayout {
 public:
  static void Build(PopupUiViewController& popup, eng::Transform* screen);
};
