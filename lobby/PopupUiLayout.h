#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The common popup "Popup_Ui" drawn in code: the dark touch layer with its label, the paper panel
// "Popup_Root" with the message, its second line, the reward line, the talking character's text,
// OK and cancel, and the quit question's more-games button; wired into PopupUiViewController.
class PopupUiLayout {
 public:
  static constexpr const char* kTemplateName = "Popup_Ui";

  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
