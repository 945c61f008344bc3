#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The multiplayer lobby "MultiReady_Ui" drawn on the 720 x 1280 canvas: the badge card with the
// ranking points and premium coins, the two buff switches, help, shop and leaderboard, the start
// button, the waiting panel and the badge popup. Registered as the template of that name.
class MultiReadyPageLayout {
 public:
  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
};
