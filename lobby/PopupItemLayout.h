#pragma once

namespace eng {
class Transform;
}  // namespace eng
class PopupUiViewController;

// The item card (above the common popup's panel) and the secret-treasure reward panel, drawn in
// code and wired into the popup's item widgets.
class PopupItemLayout {
 public:
  // `popupRoot` is the moving panel root, `screen` the popup's full-screen object.
  static void Build(PopupUiViewController& popup, eng::Transform* popupRoot, eng::Transform* screen);
};
