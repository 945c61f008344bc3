#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The smelting page "Smelting_Ui" drawn on the 720 x 1280 canvas under the top bar: the header
// with back and help buttons, the four item rows, and the option, lock and help popups, wired
// into SmeltingViewController.
class SmeltingPageLayout {
 public:
  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
