#pragma once
#include <string>

// The transactions whose goods were granted, kept in the preference store. A grant records its
// transaction in the same all-or-nothing write as its goods, so a purchase redelivered after a
// kill between grant and confirmation is recognised and granted nothing twice.
class StoreGrantLedger {
 public:
  static constexpr const char* kKey = "StoreGrantedTransactions";

  static bool IsGranted(const std::string& transactionId);
  // One more write in the caller's group (PlayerPrefs::WriteTogether).
  static void Record(const std::string& transactionId);
};
