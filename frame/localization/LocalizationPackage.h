#pragma once
#include <string>
#include <string_view>

#include "engine/i18n/TermLookup.h"

namespace BaseFrame {

// The game's localisation package: the shipped term table "Localization/Terms" and the current
// language, loaded on first use. BF_Localization, the older Localization and LanguageManager
// all read this one package.
class LocalizationPackage {
 public:
  static constexpr std::string_view kTermTablePath = "Localization/Terms";

  static eng::TermLookup& Get();
  // Forgets the table and the current language; the next use loads afresh (tests).
  static void Reset();

  // The text of `key` in the category named `categoryText` ("Null": the key is the whole term
  // name), with escaped line breaks made real. A missing text shows as the key itself.
  static std::string Text(std::string_view categoryText, const std::string& key);
  // Every backslash followed by 'n' becomes a line break.
  static std::string WithLineBreaks(std::string text);
  static std::string TermName(std::string_view categoryText, std::string_view key);
};

}  // namespace BaseFrame
