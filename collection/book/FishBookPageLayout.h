#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The fish book page "FishBook_Ui" drawn on the 720 x 1280 canvas: the map header with its
// arrows, the grid of eleven fish cells, the fish's record popup and the locked-wild-fish popup,
// wired into the page's and the cells' fields. Registered as the template of that name.
class FishBookPageLayout {
 public:
  static constexpr const char* kTemplateName = "FishBook_Ui";

  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
