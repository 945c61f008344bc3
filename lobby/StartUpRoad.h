#pragma once

// The road the game starts on: consent, entry, title, then the game scene.
class StartUpRoad {
 public:
  static constexpr const char* kFirstScene = "ZR_00_GDPR";

  // Registers every scene of the road, the bootstrap scene and the game scene.
  static void Register();
};
