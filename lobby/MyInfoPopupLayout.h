#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The my-info popup "MyInfo_Popup" drawn in code: a tall paper panel with the player's figures in
// rows (caption, value, what buffs add), the equipped gear below, and the back button; wired into
// MyInfoPopupViewController.
class MyInfoPopupLayout {
 public:
  static constexpr const char* kTemplateName = "MyInfo_Popup";

  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
