/*
 * Turns floats into stored text and stored text back into numbers and bools, independent of the
 * user's locale. A parser must consume its whole input; leftovers, an empty text or an
 * out-of-range number give nothing, which the typed getters turn into the caller's default. Signed
 * integers go entirely through the table cell parser, while the other number readers borrow only
 * its trimming.
 */
#include "data/prefs/PrefsTextForm.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "data/tables/TableCellParser.h"

namespace {

// Folds ASCII letters only. The length test comes first, so indexing word by text's positions
// stays in range.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char a = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    const char b = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
    if (a != b) return false;
  }
  return true;
}

}  // namespace

std::string PrefsTextForm::Float(float value) {
  // std::to_chars would write "nan" and "inf", so these values get the spellings that ParseFloat
  // compares against.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The general form with up to 7 significant digits, exponent form for very small or
  // large values ("1E+15"), in the "C" locale.
  char text[32];
  // The result code is not looked at because 32 characters suffice: a long form such as
  // "-1.234567e-38" takes 13.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7).ptr;
  std::string form(text, end);
  for (char& c : form) {
    if (c == 'e') c = 'E';
  }
  return form;
}

std::optional<int> PrefsTextForm::ParseInt(std::string_view text) { return TableCellParser::ToInt32(text); }

std::optional<std::int64_t> PrefsTextForm::ParseLong(std::string_view text) { return TableCellParser::ToInt64(text); }

std::optional<std::uint64_t> PrefsTextForm::ParseULong(std::string_view text) {
  text = TableCellParser::Trim(text);
  // std::from_chars takes no leading plus, so one is removed. "+-5" still fails, as an unsigned
  // parse takes no minus either.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> PrefsTextForm::ParseFloat(std::string_view text) {
  text = TableCellParser::Trim(text);
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<float>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  std::string_view number = text;
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  // A size difference means a plus was removed; a minus after it must be refused here, or "+-1.5"
  // would read as -1.5.
  if (number.empty() || (number.size() != text.size() && number.front() == '-')) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // "1.5x" stops before the x and "1E+50" exceeds a float; both give nothing.
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

// No trimming here, unlike the number readers: " true" gives nothing.
std::optional<bool> PrefsTextForm::ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}
