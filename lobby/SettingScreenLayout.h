#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The older settings screen "Setting_Ui" drawn in code: the language row with its drop-down list,
// the sound, vibration and push switches, the two unit sliders, the social and support buttons, the
// user id, the version and the close button; wired into SettingViewController.
class SettingScreenLayout {
 public:
  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
