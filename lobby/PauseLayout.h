#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The pause page "Pause_Ui" drawn in code: the dark overlay, "Paused" and the continue and give-up
// buttons; wired into PauseViewController.
class PauseLayout {
 public:
  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
