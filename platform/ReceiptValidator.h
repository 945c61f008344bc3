#pragma once
#include <optional>
#include <string>

#include "engine/store/StorePurchase.h"
#include "platform/VerifiedPurchase.h"

// Checks a delivered purchase against its receipt before anything is granted: the store's
// signature under the configured key, and the product and transaction the receipt names against
// what was delivered. A refusal is logged with the product id and a digest of the transaction
// only; the receipt itself never reaches a log.
class ReceiptValidator {
 public:
  explicit ReceiptValidator(std::string publicKey) : publicKey_(std::move(publicKey)) {}

  std::optional<VerifiedPurchase> Validate(const eng::StorePurchase& delivered) const;

 private:
  std::string publicKey_;
};
