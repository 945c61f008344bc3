#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The top bar "Base_Ui" drawn in code along the top edge of the 720 x 1280 canvas: the menu button
// with its menu and back icons, and the information group (level badge with the experience gauge,
// needles with the countdown, coins); wired into BaseUIViewController. Also registers the new
// mark "Lobby/NewMark".
class BaseUiLayout {
 public:
  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
  static eng::GameObject* BuildNewMark(eng::Transform* parent);
};
