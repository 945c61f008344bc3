#pragma once
#include <memory>
#include <string>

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

  // Null, with a log line, when no video device can open a window.
  static std::unique_ptr<Window> Open(const Options& options);
  static std::unique_ptr<Window> Open() { return Open(Options{}); }
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int width() const;
  int height() const;
  void SetTitle(const std::string& title);
  SDL_Window* native() const { return window_; }

 private:
  explicit Window(SDL_Window* window) : window_(window) {}
  SDL_Window* window_;
};

}  // namespace eng
