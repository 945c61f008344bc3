#pragma once
#include <nlohmann/json.hpp>
#include <string>

// A store product as the framework's games service lists it.
struct InAppProduct {
  std::string Id;
  std::string LocalizedPrice;
  std::string CurrencyCode;
  float PriceAmount = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InAppProduct, Id, LocalizedPrice, CurrencyCode, PriceAmount)
