#pragma once
#include "engine/core/PlatformEvent.h"
#include "engine/math/Vector2.h"

namespace eng {

// Pointer (the mouse acts as one touch; multi-touch is off) and keys, as of this frame.
// Positions are window pixels, origin bottom left, y up.
class Input {
 public:
  static bool GetMouseButtonDown(int button = 0) { return button == 0 && pressedThisFrame_; }
  static bool GetMouseButtonUp(int button = 0) { return button == 0 && releasedThisFrame_; }
  static bool GetMouseButton(int button = 0) { return button == 0 && held_; }
  static Vector2 mousePosition() { return position_; }
  static Vector2 pointerDelta() { return position_ - previousPosition_; }
  static int touchCount() { return held_ || releasedThisFrame_ ? 1 : 0; }
  static constexpr bool multiTouchEnabled = false;

  static bool GetKeyDown(Key k) { return Has(keysDown_, k); }
  static bool GetKeyUp(Key k) { return Has(keysUp_, k); }
  static bool GetKey(Key k) { return Has(keysHeld_, k); }

 private:
  friend class Engine;
  static void BeginFrame();
  static void Apply(const PlatformEvent& e);
  static void Reset();
  static unsigned Bit(Key k) { return 1u << static_cast<unsigned>(k); }
  static bool Has(unsigned set, Key k) { return (set & Bit(k)) != 0; }

  static inline bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
  static inline Vector2 position_{}, previousPosition_{};
  static inline unsigned keysDown_ = 0, keysUp_ = 0, keysHeld_ = 0;
};

}  // namespace eng
