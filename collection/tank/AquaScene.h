#pragma once

// The aquarium scene "ZR_03_Aqua" and the aquarium's screens: registers the scene's builder (its
// cameras, event system and AquaSceneController), the world of the tanks and the two pages
// "Aqua_Ui" and "AquaSelect_Ui" (the latter is a page of the game scene).
class AquaScene {
 public:
  static constexpr const char* kSceneName = "ZR_03_Aqua";
  static constexpr const char* kCamera = "AquaCamera";

  static void Register();
  static void Build();
};
