/*
 * Opens an SDL window and translates SDL's event queue into platform events for a sink. An open
 * window holds one reference on SDL's video subsystem: Open takes it, the destructor gives it
 * back, and an Open that fails after the start gives it back itself. Screen learns the size at
 * opening and again at each size change.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/Screen.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

// Drivers that open windows nobody can see; fine when asked for (tests), not as a fallback.
bool DrawsNowhere(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// An unset variable counts as not asked for. The copy into a std::string is there because a
// string_view need not end in a null character.
bool AskedFor(std::string_view driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && SDL_strcasecmp(asked, std::string(driver).c_str()) == 0;
}

}  // namespace

// `failure` is written only when opening fails; after a success it still holds what the caller put
// there.
std::unique_ptr<Window> Window::Open(const Options& options, Failure* failure) {
  auto fail = [failure](Failure why) -> std::unique_ptr<Window> {
    if (failure) *failure = why;
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(Failure::NoDisplay);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (DrawsNowhere(driver) && !AskedFor(driver))) {
    // The subsystem did start on this path, so its reference has to be given back before failing.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail(Failure::NoDisplay);
  }
  // No high-DPI backing store: window, pointer and drawable pixels stay the same pixels.
  Uint32 flags = 0;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    Log::Error(LogCategory::System, std::string("Window: cannot open: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail(Failure::CannotOpen);
  }
  // The constructor is private, so make_unique cannot be used here.
  auto opened = std::unique_ptr<Window>(new Window(window));
  // Reads the size back from the window, since the system may grant another one than the options
  // ask for.
  Screen::SetSize(opened->width(), opened->height());
  return opened;
}

Window::~Window() {
  // The window has to go before the video subsystem that it belongs to.
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
  int w = 0;
  SDL_GetWindowSize(window_, &w, nullptr);
  return w;
}

int Window::height() const {
  int h = 0;
  SDL_GetWindowSize(window_, nullptr, &h);
  return h;
}

namespace {

// Maps by the key's meaning in the current layout, not by its place on the keyboard. The back
// button of a device counts as Escape, and a key without a mapping gives nullopt and is dropped by
// PollEvents.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
  }
}

PlatformEvent EventOf(PlatformEvent::Type type) {
  PlatformEvent event;
  event.type = type;
  return event;
}

}  // namespace

void Window::PollEvents(const std::function<void(const PlatformEvent&)>& sink) {
  using Type = PlatformEvent::Type;
  // SDL counts y down from the top edge, so in a window 800 high a click at y = 100 is passed on
  // as 700.
  auto pointer = [&](Type type, int x, int y) {
    PlatformEvent event = EventOf(type);
    event.position = {static_cast<float>(x), static_cast<float>(height() - y)};
    sink(event);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: sink(EventOf(Type::Quit)); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) pointer(Type::PointerDown, e.button.x, e.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) pointer(Type::PointerUp, e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION: pointer(Type::PointerMove, e.motion.x, e.motion.y); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat is filtered out, so a key held down gives one KeyDown and, when let go, one
        // KeyUp.
        if (auto key = KeyOf(e.key.keysym.sym); key && !e.key.repeat) {
          PlatformEvent event = EventOf(e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp);
          event.key = *key;
          sink(event);
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // Screen is updated before the sink runs, so a resize handler that reads it sees the new
          // size.
          Screen::SetSize(e.window.data1, e.window.data2);
          PlatformEvent event = EventOf(Type::Resize);
          event.width = e.window.data1;
          event.height = e.window.data2;
          sink(event);
        } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
          sink(EventOf(Type::Pause));
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
          sink(EventOf(Type::Resume));  // the engine ignores a resume that follows no pause
        }
        // A change of focus is not a pause: the game keeps running behind other windows.
        break;
      default: break;
    }
  }
}

// Passing no event structure is what leaves the event in the queue for the next PollEvents.
void Window::WaitForEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

}  // namespace eng
