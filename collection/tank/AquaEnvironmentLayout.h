#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// The aquarium scene's world, registered as "Aqua/Prefab/Aqua Environment": the seven tank
// backgrounds "IM_aquarium_01" to "IM_aquarium_07" (water, sand, rocks and plants of their own),
// rising bubbles, the school with its "AquaFish" parent, and the growth panel's model spot
// "FishGrowSpot" with its turntable, on the interface layer. The world is seen by an orthographic
// camera at z -10 whose view is 21.44 units high, the height of a tank background.
class AquaEnvironmentLayout {
 public:
  static constexpr const char* kTemplateName = "Aqua/Prefab/Aqua Environment";
  static constexpr float kViewHalfHeight = 10.72f;
  static constexpr float kBackgroundWidth = 13.4f;
  static constexpr float kBackgroundHeight = 21.44f;
  static constexpr int kTanks = 7;

  static void Register();
  static eng::GameObject* Build(eng::Transform* parent);
  // "IM_aquarium_0" and the tank number, 1 to 7.
  static const char* BackgroundName(int tank);

 private:
  static void BuildBackground(eng::Transform* parent, int tank);
};
