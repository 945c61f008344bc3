#pragma once

namespace eng {

// Points of the frame where engine systems hook in (see Engine::Step for the full order).
enum class FramePhase {
  UiEvents,     // before Update: pointer routing to the interface
  AfterUpdate,  // after every Update: per-frame observers
  Animation,    // animators and clip players
  Tweens,       // after animation
  Audio,        // after late update: fades and delayed sounds on real time
  Render,       // last; only where a renderer exists
  Count
};

}  // namespace eng
