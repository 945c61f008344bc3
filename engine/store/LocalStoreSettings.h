#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/StoreFailureReason.h"
#include "engine/store/StoreListing.h"

namespace eng {

// How the stand-in store is set up: its file, what its console lists, its key and the failures
// a run or a test asks of it.
struct LocalStoreSettings {
  std::filesystem::path database;            // its SQLite file, made when missing
  std::vector<StoreListing> listings;        // added to the file for ids it does not list yet
  std::string privateKey;                    // Ed25519 seed in Base64; empty: the file's own, made once
  bool failInitialization = false;           // the store never connects
  std::optional<StoreFailureReason> failPurchases;  // every purchase ends in this failure
};

}  // namespace eng
