/*
 * Parses a comma-separated script of holds, back keys and taps, then replays it as platform events
 * from an AfterUpdate hook. Parse accepts items only in rising frame order, so a hold or tap has
 * ended before the next item begins. Install compares the coming frame's number with each stored
 * item and pushes the events that fall on it.
 */
#include "ScriptedReel.h"

#include <charconv>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/PlatformEvent.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace {

// Where the finger presses the reel button and where a pull ends, as fractions of the screen height
// from the bottom: the button hangs from 375 of 1280 canvas units up, pressed at 340, a pull below 275.
constexpr float kButtonHeight = 340.0f / 1280.0f;
// Well below the 275 mark, so the move counts as a full pull.
constexpr float kPulledHeight = 150.0f / 1280.0f;

// Accepts only a whole text of digits that fits an int. `out` may be written even on failure:
// "30x" stores 30 and returns false.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= 0;
}

// "F@X:Y": a tap at frame F, X and Y in hundredths (0 to 100).
bool ParseTap(const std::string& item, ScriptedReel::Tap& tap) {
  const std::size_t at = item.find('@');
  const std::size_t colon = item.find(':');
  // The order test keeps the length `colon - at - 1` from wrapping round. "960@86:20" splits into
  // 960, 86 and 20.
  return at != std::string::npos && colon != std::string::npos && colon > at && ParseInt(item.substr(0, at), tap.frame) &&
         ParseInt(item.substr(at + 1, colon - at - 1), tap.x) && ParseInt(item.substr(colon + 1), tap.y) &&
         tap.x <= 100 && tap.y <= 100;
}

eng::Vector2 At(float height) {
  return {static_cast<float>(eng::Screen::width()) / 2, static_cast<float>(eng::Screen::height()) * height};
}

}  // namespace

std::optional<ScriptedReel> ScriptedReel::Parse(const std::string& pattern, std::string& error) {
  ScriptedReel reel;
  std::stringstream items(pattern);
  std::string item;
  // The last frame taken by the items so far; -1 lets the first item start at frame 0.
  int lastEnd = -1;
  while (std::getline(items, item, ',')) {
    int backAt = 0;
    // An item that fails here or as a tap falls through to the hold check, which reports the error
    // for all three kinds.
    if (!item.empty() && item.back() == '!' && ParseInt(item.substr(0, item.size() - 1), backAt) && backAt > lastEnd) {
      reel.backKeys_.push_back(backAt);
      lastEnd = backAt;
      continue;
    }
    Tap tap{};
    if (ParseTap(item, tap) && tap.frame > lastEnd) {
      reel.taps_.push_back(tap);
      // The release comes one frame after the press, so after a tap at 960 the next item can start
      // at 962.
      lastEnd = tap.frame + 1;
      continue;
    }
    const std::size_t plus = item.find('+');
    Hold hold{};
    if (plus == std::string::npos || !ParseInt(item.substr(0, plus), hold.start) ||
        !ParseInt(item.substr(plus + 1), hold.length) || hold.length == 0 || hold.start <= lastEnd) {
      error = "--reel takes holds 'start+length', back keys 'frame!' and taps 'frame@x:y' in rising order, e.g. "
              "30+40,480+300,900!,960@86:20; not '" +
              item + "'";
      return std::nullopt;
    }
    // The release frame: "30+40" presses at 30 and lets go at 70, so the next item starts at 71 or
    // later.
    lastEnd = hold.start + hold.length;
    reel.holds_.push_back(hold);
  }
  // Reached only with an empty pattern, as other text yields at least one item, which is stored or
  // refused.
  if (reel.holds_.empty() && reel.backKeys_.empty() && reel.taps_.empty()) {
    error = "--reel needs at least one hold or back key";
    return std::nullopt;
  }
  return reel;
}

void ScriptedReel::Install() const {
  // The lists are copied into the hook, so the ScriptedReel itself may be destroyed once this
  // returns.
  eng::Engine::Get().AddFrameHook(eng::FramePhase::AfterUpdate, [holds = holds_, backKeys = backKeys_, taps = taps_] {
    // Events posted now are applied at the start of the next frame.
    const int next = eng::Time::frameCount() + 1;
    for (int backAt : backKeys) {
      if (next == backAt) eng::Engine::Get().PushEvent(eng::PlatformEvent::KeyEvent(eng::PlatformEvent::Type::KeyDown, eng::Key::Escape));
      if (next == backAt + 1) eng::Engine::Get().PushEvent(eng::PlatformEvent::KeyEvent(eng::PlatformEvent::Type::KeyUp, eng::Key::Escape));
    }
    using Type = eng::PlatformEvent::Type;
    for (const Tap& tap : taps) {
      const eng::Vector2 where{static_cast<float>(eng::Screen::width()) * static_cast<float>(tap.x) / 100,
                               static_cast<float>(eng::Screen::height()) * static_cast<float>(tap.y) / 100};
      if (next == tap.frame) eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(Type::PointerDown, where));
      if (next == tap.frame + 1) eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(Type::PointerUp, where));
    }
    for (const Hold& hold : holds) {
      if (next == hold.start) eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(Type::PointerDown, At(kButtonHeight)));
      // The pull comes a frame after the press. With a length of 1, move and release fall on the
      // same frame, in that order.
      if (next == hold.start + 1) eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(Type::PointerMove, At(kPulledHeight)));
      if (next == hold.start + hold.length)
        eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(Type::PointerUp, At(kPulledHeight)));
    }
  });
}
