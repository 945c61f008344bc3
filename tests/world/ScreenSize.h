#pragma once
#include "engine/core/Screen.h"

namespace world_test {

// Sets the window size for one test and puts the previous one back.
class ScreenSize {
 public:
  ScreenSize(int width, int height) : width_(eng::Screen::width()), height_(eng::Screen::height()) {
    eng::Screen::SetSize(width, height);
  }
  ~ScreenSize() { eng::Screen::SetSize(width_, height_); }
  ScreenSize(const ScreenSize&) = delete;
  ScreenSize& operator=(const ScreenSize&) = delete;

 private:
  int width_, height_;
};

}  // namespace world_test
