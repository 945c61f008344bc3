#pragma once

// A rectangle by position and size, as the framework stores keep it.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};
