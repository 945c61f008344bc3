#pragma once
#include <string>

namespace eng {

// A paid purchase as the store delivers it. The receipt is the store's signed record of it;
// only a check of the receipt tells the game what was bought.
struct StorePurchase {
  std::string productId;
  std::string transactionId;
  std::string receipt;
};

}  // namespace eng
