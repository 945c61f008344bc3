#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The in-game page "InGame_Ui" drawn in code on the 720 x 1280 canvas: the six phase views with
// their objects and buttons (pin gauge, tension gauge, strike dial, reel and reel button, fish HUD,
// banners, damage label, fail card, result card) and the page's own objects, wired into the page
// controller's and the views' fields. Registered as the template of that name.
class InGamePageLayout {
 public:
  static constexpr const char* kTemplateName = "InGame_Ui";

  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
