#pragma once
#include <string>

// One reward of the result card: its total and the itemised text "base + ( bonus ) + ( bonus )".
struct RewardLine {
  int total = 0;
  std::string text;

  void Start(int base) {
    total = base;
    text = std::to_string(base);
  }
  void Add(int bonus) {
    total += bonus;
    text += " + ( " + std::to_string(bonus) + " )";
  }
};
