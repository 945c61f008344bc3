/*
 * Writes and reads signed receipts as JSON wrapped around a Base64 payload that is JSON itself.
 * Make signs the payload's bytes and Parse recovers those same bytes along with the fields. Parse
 * does not look at whether the signature holds, so a caller has to follow it with SignedBy before
 * relying on the fields.
 */
#include "engine/store/StoreReceipt.h"

#include <nlohmann/json.hpp>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"

namespace eng {

namespace {

constexpr const char* kStoreName = "LocalStore";

// A field of another type counts as missing, so a number under "orderId" is refused, not
// converted.
std::optional<std::string> TextField(const nlohmann::json& json, const char* name) {
  const auto found = json.find(name);
  if (found == json.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

std::optional<std::string> StoreReceipt::Make(const std::string& orderId, const std::string& productId,
                                              std::int64_t purchaseTime, const std::string& privateKey) {
  const std::string payload =
      nlohmann::json{{"orderId", orderId}, {"productId", productId}, {"purchaseTime", purchaseTime}}.dump();
  // The signature covers these raw bytes, not their Base64 text, and SignedBy checks the same
  // form.
  const Bytes payloadBytes(payload.begin(), payload.end());
  const std::optional<Bytes> signature = Ed25519::Sign(privateKey, payloadBytes);
  if (!signature) return std::nullopt;
  return nlohmann::json{{"Store", kStoreName},
                        {"Payload", Base64::Encode(payloadBytes)},
                        {"Signature", Base64::Encode(*signature)}}
      .dump();
}

std::optional<StoreReceipt> StoreReceipt::Parse(const std::string& text) {
  // With exceptions turned off, broken JSON yields a discarded value, which the is_object test
  // below turns away. A missing "Store" is an empty optional and so differs from the name too.
  const nlohmann::json outer = nlohmann::json::parse(text, nullptr, false);
  if (!outer.is_object() || TextField(outer, "Store") != kStoreName) return std::nullopt;
  const std::optional<std::string> payloadText = TextField(outer, "Payload");
  const std::optional<std::string> signatureText = TextField(outer, "Signature");
  if (!payloadText || !signatureText) return std::nullopt;
  std::optional<Bytes> payload = Base64::Decode(*payloadText);
  std::optional<Bytes> signature = Base64::Decode(*signatureText);
  if (!payload || !signature) return std::nullopt;
  const nlohmann::json inner = nlohmann::json::parse(payload->begin(), payload->end(), nullptr, false);
  if (!inner.is_object()) return std::nullopt;
  const std::optional<std::string> orderId = TextField(inner, "orderId");
  const std::optional<std::string> productId = TextField(inner, "productId");
  const auto time = inner.find("purchaseTime");
  if (!orderId || !productId || time == inner.end() || !time->is_number_integer()) return std::nullopt;
  // The decoded bytes are kept as they came. Dumping the fields again could order or space them
  // differently, and the signature would no longer match.
  return StoreReceipt{*orderId, *productId, time->get<std::int64_t>(), std::move(*payload), std::move(*signature)};
}

bool StoreReceipt::SignedBy(const std::string& publicKey) const { return Ed25519::Verify(publicKey, payload, signature); }

}  // namespace eng
