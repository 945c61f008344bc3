#pragma once
#include <string>

// What a purchase tells the social network's purchase log.
struct FBPurchaseParam {
  std::string productId;
  float priceAmount = 0;
  std::string priceCurrency;
};
