/*
 * Cuts a version number out of a store page's HTML and compares two dotted versions part by part,
 * with an empty optional wherever the text can't be read.
 */
#include "lobby/MarketVersion.h"

#include <charconv>
#include <vector>

namespace {

constexpr std::string_view kMarker = "Current Version";
constexpr std::size_t kWindow = 100;
constexpr std::size_t kVersionLength = 5;

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// Reads "1.10.2" as {1, 10, 2}. One bad part voids the whole version: an empty one, as in "1..2"
// or "1.2.", or one with other characters.
std::optional<std::vector<long>> Parts(const std::string& version) {
  std::vector<long> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = version.find('.', start);
    const std::string_view part = std::string_view(version).substr(start, dot == std::string::npos ? dot : dot - start);
    long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at a stray character without an error, so the end check is what rejects
    // "2b".
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    parts.push_back(value);
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

}  // namespace

std::optional<std::string> MarketVersion::FromStorePage(const std::string& page) {
  const std::size_t found = page.find(kMarker);
  if (found == std::string::npos) return std::nullopt;
  std::string_view window = std::string_view(page).substr(found + kMarker.size(), kWindow);
  window = window.substr(0, window.find("</span"));
  const std::string trimmed = Trim(window);
  // From ">  1.4" the last five characters are "  1.4", so a second trim is needed to get "1.4".
  return Trim(std::string_view(trimmed).substr(trimmed.size() - std::min(trimmed.size(), kVersionLength)));
}

std::optional<bool> MarketVersion::AppIsOlder(const std::string& appVersion, const std::string& storeVersion) {
  const auto app = Parts(appVersion);
  const auto store = Parts(storeVersion);
  if (!app || !store) return std::nullopt;
  // Compares numbers, not text: 1.9 is below 1.10. For 1.4 against 1.4.2 the shared parts are
  // equal, so the answer is false.
  for (std::size_t i = 0; i < std::min(app->size(), store->size()); ++i)
    if ((*app)[i] != (*store)[i]) return (*app)[i] < (*store)[i];
  return false;
}
