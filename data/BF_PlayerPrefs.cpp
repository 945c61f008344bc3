#include "data/BF_PlayerPrefs.h"

#include "engine/services/PlayerPrefs.h"

// TODO: until the data layer's encrypted scheme replaces this, values sit in plain entries of
// their own prefix, apart from the other stores.
namespace {
std::string Entry(std::string_view key) { return "BF_PlayerPrefs:" + std::string(key); }
}  // namespace

std::string BF_PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return eng::PlayerPrefs::GetString(Entry(key), defaultValue);
}

void BF_PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  eng::PlayerPrefs::SetString(Entry(key), value);
}
