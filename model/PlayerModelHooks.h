#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {
class Sprite;
}

// What the player model asks of the screens and services around it. The app wires each to
// its service when it starts; one left empty does nothing (a text lookup then shows its key).
struct PlayerModelHooks {
  std::function<void()> openLevelUpPopup;                      // BF_PopupManager.OpenLevelUpPopup
  std::function<void()> levelUpPackageCheck;                   // the lobby's check, while the in-game page is open
  std::function<void(int level)> reportLevelAchievement;       // games service, levels 10 to 80, progress 100
  std::function<void(int fishId)> reportFirstCatchAchievement; // platform wrapper, progress 100
  std::function<void(int gain)> addFishFood;                   // the aquarium's feed stock
  std::function<void()> saveAquarium;                          // the aquarium's save of its whole state
  std::function<void(bool on)> setVibrationActive;             // the vibration service's switch
  std::function<std::string(const std::string& key)> tableText;      // table text category
  std::function<std::string(const std::string& key)> multiplayText;  // multiplayer text category
  std::function<std::shared_ptr<const eng::Sprite>(const std::string& atlas, const std::string& name)> atlasSprite;

  static PlayerModelHooks& Installed();
};
