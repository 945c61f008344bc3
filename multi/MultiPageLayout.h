#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The match page "Multi_Ui" drawn on the 720 x 1280 canvas: the four rank rows at the top left,
// the clock at the top right, the countdown, start and hold panels, the emoticon buttons and the
// received emoticons, and the fight view (casting gauge, tension panel, strike dial, fish
// interface, banners, reel and reel button).
class MultiPageLayout {
 public:
  static constexpr const char* kStrikeLightTemplate = "Prefabs/Sprite_StrikeBuffLight";

  static eng::GameObject* Build(eng::Transform* parent);
};
