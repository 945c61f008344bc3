#pragma once
#include <optional>
#include <string>
#include <vector>

// A debug aid for scripted runs: the finger on the reel button, held pulled down over given
// frames ("S+L": from frame S for L frames), as a player would press it and pull it down, and the
// back key (Escape) at given frames ("F!"), which closes the popup in front, and a tap at given
// frames ("F@X:Y", X across and Y up the screen in hundredths), which touches a card's button. The
// events go through the engine's input like the window's.
class ScriptedReel {
 public:
  struct Hold {
    int start;
    int length;
  };
  struct Tap {
    int frame;
    int x;  // hundredths of the screen width from the left
    int y;  // hundredths of the screen height from the bottom
  };

  // "30+40,480+300,900!,960@86:20"; nullopt (with `error`) for anything else, holds that overlap included.
  static std::optional<ScriptedReel> Parse(const std::string& pattern, std::string& error);
  // Posts the events at the start of each frame from now on.
  void Install() const;

  const std::vector<Hold>& holds() const { return holds_; }

 private:
  std::vector<Hold> holds_;
  std::vector<int> backKeys_;
  std::vector<Tap> taps_;
};
