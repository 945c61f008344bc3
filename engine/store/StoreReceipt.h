#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/crypto/Bytes.h"

namespace eng {

// The stand-in store's receipt: JSON {"Store", "Payload", "Signature"}, where the payload is the
// Base64 of the JSON {"orderId", "productId", "purchaseTime"} and the signature is the store's
// Ed25519 signature of the payload's bytes.
struct StoreReceipt {
  std::string orderId;  // the transaction id
  std::string productId;
  std::int64_t purchaseTime = 0;  // milliseconds since 1970 (UTC)
  Bytes payload;
  Bytes signature;

  // Nothing when the private key does not sign.
  static std::optional<std::string> Make(const std::string& orderId, const std::string& productId,
                                         std::int64_t purchaseTime, const std::string& privateKey);
  // The parts of a well-formed receipt; nothing for anything else. Says nothing of its signature.
  static std::optional<StoreReceipt> Parse(const std::string& text);
  bool SignedBy(const std::string& publicKey) const;
};

}  // namespace eng
