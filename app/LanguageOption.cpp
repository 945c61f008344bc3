/*
 * Reduces a language code to lower case with dashes, settles Chinese by script or region, and
 * looks up the rest by the part before the first dash.
 */
#include "LanguageOption.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

std::optional<int> LanguageFromOption(std::string_view code) {
  std::string c(code);
  std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return ch == '_' ? '-' : std::tolower(ch); });
  // Chinese is told apart by script or region first.
  if (c == "zh" || c.starts_with("zh-hans") || c == "zh-cn" || c == "zh-sg") return 2;
  if (c.starts_with("zh-hant") || c == "zh-tw" || c == "zh-hk" || c == "zh-mo") return 3;
  static constexpr std::array<std::pair<std::string_view, int>, 14> kLanguages = {{
      {"ko", 0}, {"en", 1}, {"ja", 4}, {"ru", 5}, {"fr", 6}, {"de", 7}, {"es", 8},
      {"pt", 9}, {"it", 10}, {"tr", 11}, {"hi", 12}, {"th", 13}, {"id", 14}, {"vi", 15}}};
  // "pt-br" gives "pt"; without a dash, find returns npos and the whole code is kept.
  std::string_view language = std::string_view(c).substr(0, c.find('-'));
  if (language == "in") language = "id";  // the older code for Indonesian
  for (auto [name, number] : kLanguages)
    if (name == language) return number;
  // Chinese with an unlisted suffix, such as "zh-latn", also ends here.
  return std::nullopt;
}
