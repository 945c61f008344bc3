#pragma once
#include "engine/math/Vector2.h"

namespace eng {

enum class Key { Escape, Return, Space, Backspace, Left, Right, Up, Down, Other };

// What the window (or a test) reports; the frame loop applies these at the start of a frame.
// Pointer positions are in window pixels with the origin at the bottom left, y up.
struct PlatformEvent {
  enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Pause, Resume, Quit, Resize };
  Type type = Type::PointerMove;
  Vector2 position;
  Key key = Key::Other;
  int width = 0, height = 0;  // for Resize

  static PlatformEvent Of(Type t) { return PlatformEvent{t, {}, Key::Other, 0, 0}; }
  static PlatformEvent Pointer(Type t, Vector2 at) { return PlatformEvent{t, at, Key::Other, 0, 0}; }
  static PlatformEvent KeyEvent(Type t, Key k) { return PlatformEvent{t, {}, k, 0, 0}; }
  static PlatformEvent Resized(int w, int h) { return PlatformEvent{Type::Resize, {}, Key::Other, w, h}; }
};

}  // namespace eng
