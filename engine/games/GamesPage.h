#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class Button;
class RectTransform;

// The games service's own screen, drawn over the game: a title, lines of text and buttons stacked
// on a panel, with the game behind dimmed and blocked from input.
class GamesPage : public Behaviour {
 public:
  static constexpr int kSortingOrder = 32000;  // above every screen of the game

  static GamesPage* Open(const std::string& title);

  void AddLine(const std::string& text);
  Button* AddButton(const std::string& label, std::function<void()> onClick);
  void Close();

  const std::string& title() const { return title_; }
  const std::vector<std::string>& lines() const { return lines_; }
  // The button with this label, or null.
  Button* FindButton(const std::string& label) const;

 private:
  RectTransform* AddRow(const std::string& name);

  std::string title_;
  std::vector<std::string> lines_;
  std::vector<std::pair<std::string, Button*>> buttons_;
  RectTransform* panel_ = nullptr;
  int rows_ = 0;
};

}  // namespace eng
