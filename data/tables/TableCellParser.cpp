/*
 * Turns table cell text into numbers and lists, reporting text that does not fit as an empty
 * optional so that the caller decides what to do. Both number paths trim white space, drop one
 * leading '+' and then require std::from_chars to consume all that remains. Trimming and splitting
 * return views, not copies, so the characters behind them must outlive the result.
 */
#include "data/tables/TableCellParser.h"

#include <charconv>
#include <limits>

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// from_chars takes no '+'; the table forms allow one.
std::string_view WithoutPlus(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

}  // namespace

std::string_view TableCellParser::Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::int64_t> TableCellParser::ToInt64(std::string_view text) {
  text = Trim(text);
  const std::string_view digits = WithoutPlus(text);
  // A size difference means a '+' was dropped, so "+-5" is refused here; from_chars alone would
  // accept the remaining "-5".
  if (digits.empty() || (digits.size() != text.size() && digits.front() == '-')) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character it cannot use: "12a" gives 12 without an error, and
  // only the end test refuses it.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<int> TableCellParser::ToInt32(std::string_view text) {
  const auto value = ToInt64(text);
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<float> TableCellParser::ToFloat(std::string_view text) {
  text = Trim(text);
  const std::string_view number = WithoutPlus(text);
  if (number.empty() || (number.size() != text.size() && number.front() == '-')) return std::nullopt;
  float value = 0;
  // The fixed format takes no exponent, so "1e5" stops after the 1 and fails the end test.
  const auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> TableCellParser::SplitArray(std::string_view text, std::vector<char>& storage) {
  storage.clear();
  for (char c : text) {
    if (c != '{' && c != '}') storage.push_back(c);
  }
  std::vector<std::string_view> pieces;
  // The pieces point into storage, so it is filled before the first view is taken and must stay
  // unchanged while they are used. "{1,,2}" gives "1", "" and "2".
  const std::string_view rest(storage.data(), storage.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = rest.find(',', start);
    pieces.push_back(rest.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return pieces;
}
