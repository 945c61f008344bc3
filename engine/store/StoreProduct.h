#pragma once
#include <cstdint>
#include <string>

namespace eng {

// A product as the store lists it to the game.
struct StoreProduct {
  std::string id;
  std::string title;
  std::string description;
  std::string priceText;        // the store's localised price, e.g. "$0.99"
  std::int64_t priceMicros = 0; // the price in millionths of the currency unit
  std::string currency;         // ISO 4217 code
  bool availableToPurchase = false;
};

}  // namespace eng
