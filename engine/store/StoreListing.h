#pragma once
#include <string>

namespace eng {

// A product as the store's console holds it: the price is decimal text in the currency's units.
struct StoreListing {
  std::string id;
  std::string title;
  std::string description;
  std::string price;     // "0.99"
  std::string currency;  // "USD"
};

}  // namespace eng
