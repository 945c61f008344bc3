#pragma once

namespace eng {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  bool operator==(const Rect&) const = default;
};

// The window's drawable size in pixels, and the area not covered by notches or bars.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static Rect safeArea() { return safeArea_.width > 0 ? safeArea_ : Rect{0, 0, float(width_), float(height_)}; }
  static void SetSize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  static void SetSafeArea(Rect r) { safeArea_ = r; }
  // Dots per inch of the display (a desktop monitor's unless set).
  static float dpi() { return dpi_; }
  static void SetDpi(float dotsPerInch) { dpi_ = dotsPerInch; }

 private:
  static inline int width_ = 450;
  static inline int height_ = 800;
  static inline Rect safeArea_{};
  static inline float dpi_ = 96.0f;
};

}  // namespace eng
