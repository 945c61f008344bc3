#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Number forms of table cells: optional white space around the value and an optional
// sign, like the integer test that ends a table; decimals always with a '.'.
class TableCellParser {
 public:
  static std::optional<std::int64_t> ToInt64(std::string_view text);
  // Whole numbers in the 32-bit signed range only.
  static std::optional<int> ToInt32(std::string_view text);
  static std::optional<float> ToFloat(std::string_view text);
  // Every '{' and '}' removed, then split at ',' (an empty text gives one empty piece).
  static std::vector<std::string_view> SplitArray(std::string_view text, std::vector<char>& storage);
  static std::string_view Trim(std::string_view text);
};
