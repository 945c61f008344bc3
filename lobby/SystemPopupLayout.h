#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The system popup "System_Popup" drawn in code: title, text, OK and cancel on a paper panel over
// the dark overlay; wired into SystemPopupViewController.
class SystemPopupLayout {
 public:
  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
