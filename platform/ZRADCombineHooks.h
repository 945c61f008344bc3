#pragma once
#include <functional>
#include <string>

#include "model/eAdCoolDown.h"

// The screens and models the ad front's rewards reach besides the player model. Each owner wires
// its own; one left empty is skipped.
struct ZRADCombineHooks {
  std::function<void(eAdCoolDown kind)> refreshShopAdLabel;  // the shop's label of that kind
  std::function<void(int amount)> addFishFood;               // aquarium feed stock + amount, then its save
  std::function<void()> showAquariumFeedStock;               // the aquarium page's feed-button label
  std::function<void(bool enable)> delayResultButtons;       // the in-game result view's DelayButtonGroup
  std::function<void()> clearFightRandomAds;                 // the fight model's m_flagRandomAds = false
  std::function<void(int questType, int value)> questCountUp;
  // The lobby's text popup: message, state line, index, enabled.
  std::function<void(const std::string& message, const std::string& state, int index, bool enable)> openLobbyTextPopup;
};
