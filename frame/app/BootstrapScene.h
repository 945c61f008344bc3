#pragma once

namespace BaseFrame {

// The scene the first scene controller loads additively, once: the navigator with its layers and
// the full-screen fade, both kept across scene loads.
class BootstrapScene {
 public:
  static constexpr int kNavigatorSortingOrder = 100;
  static constexpr int kFadeSortingOrder = 1000;  // over every screen

  // Registers the scene's builder with the engine under "Bootstrap".
  static void Register();
  static void Build();
};

}  // namespace BaseFrame
