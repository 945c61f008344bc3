#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The menu popup "Menu_Popup" drawn in code: a paper panel over the dark layer with the page
// buttons, the popups' buttons, the sign-in, the cloud save and load with the last save's date, the
// user number, the version and the busy backdrop; wired into MenuViewController.
class MenuPopupLayout {
 public:
  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
