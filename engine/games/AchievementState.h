#pragma once
#include <string>

namespace eng {

// How far the signed-in player has come with one achievement.
struct AchievementState {
  std::string id;
  double percent = 0;     // the highest progress reported, 0 to 100
  bool unlocked = false;  // reached 100 once; never taken back
};

}  // namespace eng
