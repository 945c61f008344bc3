#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace eng {

// The seven areas a log line belongs to; the numbers are the game's own.
enum class LogCategory : int {
  Service = 0,
  System = 1,
  Navigation = 2,
  Pool = 3,
  Contents = 4,
  Misc = 5,
  Test = 6,
};

inline constexpr std::array<std::string_view, 7> kLogCategoryNames = {
    "Service", "System", "Navigation", "Pool", "Contents", "Misc", "Test"};

constexpr std::string_view LogCategoryName(LogCategory category) {
  const auto index = static_cast<std::size_t>(category);
  return index < kLogCategoryNames.size() ? kLogCategoryNames[index] : std::string_view("Unknown");
}

}  // namespace eng
