#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/StoreListing.h"
#include "engine/store/StorePurchase.h"

struct sqlite3;

namespace eng {

// The stand-in store's own SQLite file: its product listings, every purchase with its receipt
// and state, and its signing key. Each write is committed before it returns true; failures are
// logged by the caller from the returned text, never thrown.
class LocalStoreDatabase {
 public:
  // "TrnS": a file without it (and not empty) is not ours and is refused untouched.
  static constexpr int kApplicationId = 0x54726E53;

  struct OpenResult {
    std::unique_ptr<LocalStoreDatabase> database;
    std::string error;  // why it could not be opened; the file is left as it was
  };
  // Creates a missing file. A corrupt, foreign or locked file is refused and left untouched,
  // so no purchase it holds is lost.
  static OpenResult Open(const std::filesystem::path& path);

  ~LocalStoreDatabase();
  LocalStoreDatabase(const LocalStoreDatabase&) = delete;
  LocalStoreDatabase& operator=(const LocalStoreDatabase&) = delete;

  // Adds the listings the file does not have yet; the file's own rows win.
  bool AddMissingListings(const std::vector<StoreListing>& listings);
  std::optional<StoreListing> Listing(const std::string& productId);
  std::optional<std::string> Setting(const std::string& name);
  bool SetSetting(const std::string& name, const std::string& value);

  bool AddPending(const StorePurchase& purchase);
  // Unconfirmed purchases, oldest first.
  std::vector<StorePurchase> Pending();
  bool HasPending(const std::string& productId);
  // True when the store knows the purchase; it is then confirmed (also when it already was).
  bool Confirm(const std::string& transactionId);

  const std::string& LastError() const { return lastError_; }

 private:
  explicit LocalStoreDatabase(sqlite3* connection) : connection_(connection) {}
  std::optional<std::string> Prepare();
  bool Execute(const std::string& sql);
  std::string ErrorText() const;

  sqlite3* connection_;
  std::string lastError_;
};

}  // namespace eng
