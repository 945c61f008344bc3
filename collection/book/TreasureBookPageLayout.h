#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The treasure book page "TreasureBook_Ui" drawn on the 720 x 1280 canvas: the chapter header
// with its arrows, the grid of twelve treasure cells, the chapter's buff with its three steps, the
// reward and help buttons, the help image and the buy popup, wired into the page's and the cells'
// fields. Registered as the template of that name.
class TreasureBookPageLayout {
 public:
  static constexpr const char* kTemplateName = "TreasureBook_Ui";

  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
