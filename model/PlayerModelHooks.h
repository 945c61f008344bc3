#pragma once
#include <functional>
#include <memory>
#include <string>

#include "frame/navigation/BF_PopupManager.h"

namespace eng {
class Sprite;
}

// What the player model asks of the screens and services around it. The level-up popup comes
// wired; the app wires the others when their services start. One left empty does nothing.
struct PlayerModelHooks {
  std::function<void()> openLevelUpPopup = &BaseFrame::BF_PopupManager::OpenLevelUpPopup;
  std::function<void()> levelUpPackageCheck;                   // the lobby's check, while the in-game page is open
  std::function<void(int level)> reportLevelAchievement;       // games service, levels 10 to 80, progress 100
  std::function<void(int fishId)> reportFirstCatchAchievement; // platform wrapper, progress 100
  std::function<void(int gain)> addFishFood;                   // the aquarium's feed stock
  std::function<void()> saveAquarium;                          // the aquarium's save of its whole state
  std::function<std::shared_ptr<const eng::Sprite>(const std::string& atlas, const std::string& name)> atlasSprite;

  static PlayerModelHooks& Installed();
};
