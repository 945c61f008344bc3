/*
 * Checks conversion of price text to micros (millionths of a unit, so "0.99" is 990000) and the
 * display of micros with a currency.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/store/StorePrice.h"

namespace {

using eng::StorePrice;

TEST(StorePriceTest, ReadsPlainDecimalsOnly) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> micros;
  };
  // More than six decimals cannot be held in micros and are refused, not rounded. 9999999999 would
  // still fit in 64 bits as micros, so its refusal comes from a limit in the parser.
  const std::vector<Case> cases = {
      {"0.99", 990000},   {"19.99", 19990000}, {"5", 5000000},     {"0.000001", 1},
      {"", std::nullopt}, {"-1", std::nullopt}, {"1e3", std::nullopt}, {" 1.00", std::nullopt},
      {"1,99", std::nullopt}, {"1.", std::nullopt}, {"1.0000001", std::nullopt}, {"abc", std::nullopt},
      {"9999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StorePrice::ParseMicros(c.text), c.micros);
  }
}

TEST(StorePriceTest, ShowsDollarsWithTheSignAndOtherCurrenciesWithTheirCode) {
  EXPECT_EQ(StorePrice::Display(990000, "USD"), "$0.99");
  EXPECT_EQ(StorePrice::Display(29990000, "EUR"), "29.99 EUR");
}

}  // namespace
