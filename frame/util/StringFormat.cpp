/*
 * Fills placeholders in one pass from left to right; inserted arguments are not scanned again.
 */
#include "frame/util/StringFormat.h"

std::string StringFormat::Apply(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // Doubled braces are handled first, so "{{0}}" yields the literal "{0}".
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    std::size_t close = format.find('}', i);
    std::size_t index = 0;
    auto digits = format.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole content must be an index in range: "{0:N2}" stays as written. Only the brace is
    // copied, so scanning resumes right after it.
    if (close == std::string_view::npos || ec != std::errc() || end != digits.data() + digits.size() ||
        index >= args.size()) {
      out += c;  // not a placeholder we can fill: keep the text as it is
      continue;
    }
    out += args[index];
    i = close;
  }
  return out;
}
