#pragma once

// The more-games scene "MoreScene": a full-screen canvas with the more-games screen, its twelve app
// buttons, the "more", "start" and close buttons.
class MoreScene {
 public:
  static constexpr const char* kSceneName = "MoreScene";

  static void Register();
  static void Build();
};
