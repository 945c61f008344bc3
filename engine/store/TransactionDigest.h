#pragma once
#include <string>

namespace eng {

// What a log line may say of a transaction: a short digest that tells purchases apart and
// gives nothing of the id away.
class TransactionDigest {
 public:
  static std::string Of(const std::string& transactionId);
};

}  // namespace eng
