#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The settings popup "Setting_Popup" drawn in code: a paper panel over the dark overlay with the
// sound, vibration and length-unit rows (two switch buttons each), the privacy-policy button of the
// consent region and OK; wired into SettingPopupViewController.
class SettingPopupLayout {
 public:
  static constexpr const char* kTemplateName = "Setting_Popup";

  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
