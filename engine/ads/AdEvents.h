#pragma once
#include <functional>
#include <string>

namespace eng {

// What an ad reports, on the main thread. Any may be left empty.
struct AdEvents {
  std::function<void()> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  std::function<void()> onOpening;           // a full-screen ad covers the game
  std::function<void()> onUserEarnedReward;  // rewarded ads: watched to the reward
  std::function<void()> onClosed;            // a full-screen ad is gone
};

}  // namespace eng
