#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A product as the social network's payments list it.
struct FBProduct {
  std::string title;
  std::string product_id;
  std::string product_type;
  std::string description;
  std::string price;
  std::int32_t price_amount_cents = 0;
  std::string price_currency_code;
};

struct FBProducts {
  std::vector<FBProduct> data;
};
