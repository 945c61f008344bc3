#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The tank selection page "AquaSelect_Ui" drawn on the 720 x 1280 canvas: a title, the seven tank
// rows (name, buff, fish count or price, preview button, lock, full and grown marks), the
// aquarium's total buff, the refund-policy button and the purchase backdrop.
class AquaSelectPageLayout {
 public:
  static constexpr const char* kTemplateName = "AquaSelect_Ui";

  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
