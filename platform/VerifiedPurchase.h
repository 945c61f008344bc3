#pragma once
#include <string>

// A delivered purchase whose receipt the game checked: what it names is what was paid for.
struct VerifiedPurchase {
  std::string productId;
  std::string transactionId;
};
