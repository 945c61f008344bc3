#pragma once
#include <optional>
#include <string>

// The lobby's way to a store product: the purchase request with its two checks, and the store's
// local price text looked up by the product's id.
class LobbyStoreOffer {
 public:
  // Offline: notice "Popup_9"; not signed in to the games service: "Popup_58"; otherwise the
  // purchase goes to the store front. True when it went.
  static bool Buy(const std::string& productId);
  // The store's price text for the product, once the store has listed it; nothing before that
  // or for a product the store does not list.
  static std::optional<std::string> LocalPrice(const std::string& productId);
};
