#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class AquaCell;
class AquaViewController;

// The aquarium page "Aqua_Ui" drawn on the 720 x 1280 canvas over the tank's world: the header
// with the back, wave and shop buttons, the bottom menu (slot list, feed stock, feed, sell-all
// buttons), the slot list of up to 20 cells, the picked fish's growth and explanation panels
// with its turnable model, the move popup of the seven tanks and the purchase backdrop.
class AquaPageLayout {
 public:
  static constexpr const char* kTemplateName = "Aqua_Ui";

  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
  static AquaCell* BuildCell(AquaViewController& page, eng::Transform* content, int index);
};
