#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace eng {

enum class StoreFailureReason : int {
  PurchasingUnavailable = 0,  // the store is not connected or cannot take payments
  ExistingPurchasePending,    // another purchase is still on its way
  ProductUnavailable,         // unknown to the store or not on sale
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

inline constexpr std::array<std::string_view, 8> kStoreFailureReasonNames = {
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable", "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};

constexpr std::string_view StoreFailureReasonName(StoreFailureReason reason) {
  const auto index = static_cast<std::size_t>(reason);
  return index < kStoreFailureReasonNames.size() ? kStoreFailureReasonNames[index] : std::string_view("Unknown");
}

constexpr std::optional<StoreFailureReason> StoreFailureReasonNamed(std::string_view name) {
  for (std::size_t i = 0; i < kStoreFailureReasonNames.size(); ++i) {
    if (kStoreFailureReasonNames[i] == name) return static_cast<StoreFailureReason>(i);
  }
  return std::nullopt;
}

}  // namespace eng
