/*
 * Keeps the granted transaction ids as one JSON array under a single preference key. Each call
 * reads and parses that text afresh, so both methods work from what the preference store holds.
 */
#include "platform/StoreGrantLedger.h"

#include <nlohmann/json.hpp>

#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace {

// The recorded ids as a JSON array of texts; a damaged entry reads as none and says so.
nlohmann::json Recorded() {
  const std::string text = eng::PlayerPrefs::GetString(StoreGrantLedger::kKey, "[]");
  // With exceptions off, a parse error yields a discarded value, which fails the array test below.
  nlohmann::json ids = nlohmann::json::parse(text, nullptr, false);
  if (ids.is_array()) return ids;
  eng::Log::Error(eng::LogCategory::Service, std::string("Store: the entry ") + StoreGrantLedger::kKey +
                                                 " does not read; no transaction counts as granted");
  return nlohmann::json::array();
}

}  // namespace

bool StoreGrantLedger::IsGranted(const std::string& transactionId) {
  for (const nlohmann::json& id : Recorded()) {
    // Reading a non-text element as a string would throw, hence the is_string test first.
    if (id.is_string() && id.get<std::string>() == transactionId) return true;
  }
  return false;
}

void StoreGrantLedger::Record(const std::string& transactionId) {
  nlohmann::json ids = Recorded();
  ids.push_back(transactionId);
  eng::PlayerPrefs::SetString(kKey, ids.dump());
}
