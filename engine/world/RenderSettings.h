#pragma once

namespace eng {

// Scene-wide drawing settings.
struct RenderSettings {
  static inline bool fog = false;
};

}  // namespace eng
