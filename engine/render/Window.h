#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/PlatformEvent.h"

struct SDL_Window;

namespace eng {

// The desktop window the game runs in (portrait, resizable).
class Window {
 public:
  struct Options {
    std::string title = "Tarnwick";
    int width = 450;
    int height = 800;
    bool resizable = true;
    bool hidden = false;
  };

  enum class Failure {
    None,
    NoDisplay,   // no video driver starts, or SDL fell back to one that draws nowhere (offscreen,
                 // dummy) without SDL_VIDEODRIVER naming it; the caller says so
    CannotOpen,  // a display, but no window on it; logged
  };

  // Null when no window opens; `failure`, when given, says why.
  static std::unique_ptr<Window> Open(const Options& options, Failure* failure = nullptr);
  static std::unique_ptr<Window> Open() { return Open(Options{}); }
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int width() const;
  int height() const;
  // Hands every pending window event to `sink` as a platform event: the mouse as the one touch
  // (y flipped to point up), the game's keys, quit, minimise and restore as pause and resume,
  // and size changes, which also update Screen.
  void PollEvents(const std::function<void(const PlatformEvent&)>& sink);
  // Sleeps until a window event is pending (left in the queue) or the time is up.
  void WaitForEvent(int timeoutMs);
  void SetTitle(const std::string& title);
  SDL_Window* native() const { return window_; }

 private:
  explicit Window(SDL_Window* window) : window_(window) {}
  SDL_Window* window_;
};

}  // namespace eng
