#include "engine/device/LocaleName.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/device/DesktopLocale.h"
#include "engine/device/DesktopTelephony.h"

namespace {

using eng::LocaleName;

TEST(LocaleNameTest, SplitsLanguageAndCountryOfWellFormedNamesOnly) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"ko_KR.UTF-8", "ko", "KR"}, {"en_US", "en", "US"},       {"pt_BR@euro", "pt", "BR"},
      {"de", "de", ""},            {"EN_gb.utf8", "en", "GB"},  {"zh_Hant_TW.UTF-8", "zh", "TW"},
      {"fil_PH", "fil", "PH"},     {"en-US", "en", "US"},       {"es_419", "es", ""},
      {"C", "", ""},               {"C.UTF-8", "", ""},         {"POSIX", "", ""},
      {"", "", ""},                {"e1_US", "", ""},           {"en_U1", "en", ""},
      {"_US", "", ""},
  };
  for (auto [text, language, country] : cases) {
    EXPECT_EQ(LocaleName::Parse(text), (LocaleName{language, country})) << text;
  }
}

TEST(LocaleNameTest, TakesTheFirstSetOfLcAllLcMessagesAndLang) {
  auto from = [](std::map<std::string, std::string> environment) {
    return LocaleName::FromEnvironment([&](const char* variable) -> std::optional<std::string> {
      auto it = environment.find(variable);
      if (it == environment.end()) return std::nullopt;
      return it->second;
    });
  };
  EXPECT_EQ(from({{"LANG", "ko_KR.UTF-8"}}), (LocaleName{"ko", "KR"}));
  EXPECT_EQ(from({{"LANG", "ko_KR"}, {"LC_MESSAGES", "fr_FR"}}), (LocaleName{"fr", "FR"}));
  EXPECT_EQ(from({{"LANG", "ko_KR"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "C"}}), (LocaleName{}));
  EXPECT_EQ(from({{"LANG", "ko_KR"}, {"LC_ALL", ""}}), (LocaleName{"ko", "KR"}));
  EXPECT_EQ(from({}), (LocaleName{}));
}

TEST(LocaleNameTest, DesktopStandInsReportTheLocalesCountryInThePhonesCases) {
  LocaleName korea{"ko", "KR"};
  EXPECT_EQ(eng::DesktopTelephony(korea).NetworkCountryIso(), "kr");
  EXPECT_EQ(eng::DesktopLocale(korea).SimCountry(), "kr");
  EXPECT_EQ(eng::DesktopLocale(korea).DeviceCountry(), "KR");
  EXPECT_EQ(eng::DesktopTelephony(LocaleName{"de", ""}).NetworkCountryIso(), "");
  EXPECT_EQ(eng::DesktopTelephony::WithCountry("DE").NetworkCountryIso(), "de");  // --country
}

}  // namespace
