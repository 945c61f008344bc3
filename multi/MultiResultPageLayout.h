#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The match result page "MultiResult_Ui" drawn on the 720 x 1280 canvas: the fish card (model,
// name, stars, health, landed or failed mark, play time), the four rank rows with their rewards
// and emoticon slots, the emoticon buttons, help and the way back, and the badge popup.
// Registered as the template of that name.
class MultiResultPageLayout {
 public:
  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
