#pragma once

// The road the game starts on: consent, entry, title, then the game scene.
class StartUpRoad {
 public:
  static constexpr const char* kFirstScene = "ZR_00_GDPR";

  // Registers every scene of the road, the bootstrap scene, the game scene and the more-games scene
  // the quit question opens.
  static void Register();
};
