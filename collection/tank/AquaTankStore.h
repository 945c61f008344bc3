#pragma once
#include <functional>
#include <string>

// Buying a tank from the phone store ("fishtank_1" to "fishtank_6"), for the tank pages: the
// price text and the purchase with its checks. The grant (platform/StoreGrant) opens the tank.
class AquaTankStore {
 public:
  static std::string ProductId(int tank) { return "fishtank_" + std::to_string(tank); }
  // The store's localised price while the network is reachable and the store lists it, else "Buy".
  static std::string PriceText(int tank);
  // Without network notice "Popup_9", without games-service sign-in "Popup_58"; otherwise starts the
  // store purchase. False when a notice was shown instead.
  static bool Buy(int tank, const std::function<void(const std::string& key)>& notice);
};
