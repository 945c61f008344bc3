#pragma once
#include <optional>
#include <string>

// Reading the store's version from its web details page and comparing it with the app's.
class MarketVersion {
 public:
  // The five characters before the first "</span" within the 100 after "Current Version",
  // trimmed; none when the page has no such text.
  static std::optional<std::string> FromStorePage(const std::string& page);
  // Whether the app's dot-separated version is below the store's at the first part where they
  // differ, over the shorter of the two; none when a part is not a whole number.
  static std::optional<bool> AppIsOlder(const std::string& appVersion, const std::string& storeVersion);
};
