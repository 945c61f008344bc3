#include "engine/device/LocaleName.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace eng {

namespace {

bool AllLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

std::string Cased(std::string_view text, int (*convert)(int)) {
  std::string out(text);
  for (char& c : out) c = char(convert(static_cast<unsigned char>(c)));
  return out;
}

std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '_' || text[i] == '-') {
      fields.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return fields;
}

}  // namespace

LocaleName LocaleName::Parse(std::string_view text) {
  text = text.substr(0, text.find_first_of(".@"));  // codeset and modifier say nothing of the place
  std::vector<std::string_view> fields = SplitFields(text);
  LocaleName name;
  if (fields[0].size() < 2 || fields[0].size() > 3 || !AllLetters(fields[0])) return name;
  name.language = Cased(fields[0], std::tolower);
  std::size_t region = 1;
  if (region < fields.size() && fields[region].size() == 4 && AllLetters(fields[region])) ++region;  // script: zh_Hant_TW
  if (region < fields.size() && fields[region].size() == 2 && AllLetters(fields[region])) {
    name.country = Cased(fields[region], std::toupper);
  }
  return name;
}

LocaleName LocaleName::FromEnvironment(const Lookup& lookup) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (auto value = lookup(variable); value && !value->empty()) return Parse(*value);
  }
  return {};
}

std::optional<std::string> LocaleName::ProcessEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace eng
