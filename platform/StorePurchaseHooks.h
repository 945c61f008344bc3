#pragma once
#include <functional>
#include <string>

#include "frame/navigation/BF_PopupManager.h"

// What a store purchase asks of the screens and services around it. The shop, the lobby, the
// aquarium and the games-service facade fill their entries when they start; one left empty does
// nothing. Notices come wired to the popup manager.
struct StorePurchaseHooks {
  std::function<void(bool on)> purchaseBackdrop;      // the first open page of shop, tank selection, aquarium, in-game
  std::function<void()> refreshShopFirstPurchaseMarks;  // the shop's first-purchase looks
  std::function<void()> levelUpPackageInit;           // the lobby hands out a bought level-up package
  std::function<void()> startPackBought;              // the lobby's capsules, start-pack button and panel
  std::function<void(int tank)> openAquariumTank;     // tank 1 to 6 bought: open it, buffs, save
  std::function<void(const std::string& purchaseName)> reportPurchase;  // games-service purchase hook
  std::function<void()> autoSave;                     // games-service save after a grant
  std::function<void(const std::string& key)> notice = &OpenNotice;  // "Popup_96", "Popup_113"

  static StorePurchaseHooks& Installed();
  // The notice of a popup text key, in the player's language.
  static void OpenNotice(const std::string& key);
};
