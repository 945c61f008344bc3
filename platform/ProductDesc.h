#pragma once
#include <string>

// One store product as the game shows it.
struct ProductDesc {
  std::string Id;
  std::string LocalizedTitle;
  std::string LocalizedPrice;  // the store's price text
  std::string IsoCurrencyCode;
};
