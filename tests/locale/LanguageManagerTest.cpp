/*
 * Checks which sprite, consent text and change event the language manager gives for a language
 * number or a network country. Game sprites follow the number held by the app, while the
 * device-country methods follow the fake telephony; both fall back to English. The manager notices
 * a new app language when a frame is stepped, so the event tests set the number first and step the
 * harness afterwards. Log captures show what the return values hide, such as a second load.
 */
#include "frame/localization/LanguageManager.h"

#include <gtest/gtest.h>

#include "LanguageFixture.h"
#include "engine/services/Log.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"

namespace {

using BaseFrame::BF_App;
using BaseFrame::Language;
using BaseFrame::LanguageManager;
using eng::Log;

class LanguageManagerTest : public LanguageFixture {
 protected:
  LanguageManager& manager() { return LanguageManager::Instance(); }
  // Writes the app's number and nothing more; the event is raised when the manager sees the new
  // number in a later frame.
  void SetAppLanguage(int language) { BF_App::Instance().language = language; }
};

// Both ends are covered: -1 (no language) and numbers from 16 up land in the English folder, while
// 0 is a language of its own, Korean, and must not be taken for "none".
TEST(LanguageSpriteFolder, FollowsTheLanguageNumberWithEnglishForTheRest) {
  const std::vector<std::pair<int, std::string_view>> cases = {
      {-1, "Language/en"}, {0, "Language/kr"},  {1, "Language/en"},  {2, "Language/zh_cn"}, {3, "Language/zh_tw"},
      {4, "Language/jp"},  {6, "Language/fr"},  {7, "Language/de"},  {12, "Language/hi"},   {14, "Language/in"},
      {15, "Language/vi"}, {16, "Language/en"}, {99, "Language/en"}};
  for (const auto& [language, folder] : cases) EXPECT_EQ(LanguageManager::SpriteFolder(language), folder) << language;
}

TEST_F(LanguageManagerTest, SpriteComesFromTheLanguageFolderElseFromEnglish) {
  SetAppLanguage(7);  // German
  // Number 7 leads to Language/de. "Both" exists there and in English, so the German one has to
  // win; "OnlyEnglish" is missing there and shows the fallback.
  const auto both = manager().getSprite("Both");
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->name(), "de/Both");
  const auto onlyEnglish = manager().getSprite("OnlyEnglish");
  ASSERT_NE(onlyEnglish, nullptr);
  EXPECT_EQ(onlyEnglish->name(), "en/OnlyEnglish");
}

TEST_F(LanguageManagerTest, FallbackIsCachedUnderTheEnglishPath) {
  SetAppLanguage(7);
  Log::ScopedCapture capture;
  const auto first = manager().getSprite("OnlyEnglish");
  EXPECT_TRUE(capture.Contains(Log::Level::Info, {"<color=yellow>[Language Manager]:Language/en/OnlyEnglish</color>"}));
  // Counted after the first lookup, so its key line and its load line are both in the number; a
  // second load would add two lines instead of one.
  const std::size_t loadsBefore = capture.Count(Log::Level::Info);
  const auto second = manager().getSprite("OnlyEnglish");
  EXPECT_EQ(second, first);
  // Only the "key : " line: no second load.
  EXPECT_EQ(capture.Count(Log::Level::Info), loadsBefore + 1);
}

TEST_F(LanguageManagerTest, SpriteInNeitherFolderIsLoggedInRedAndNotCached) {
  SetAppLanguage(7);
  Log::ScopedCapture capture;
  EXPECT_EQ(manager().getSprite("Nowhere"), nullptr);
  EXPECT_EQ(manager().getSprite("Nowhere"), nullptr);
  // Two equal calls give two warnings, so a miss is searched again at the next call; a remembered
  // miss would leave one.
  EXPECT_EQ(capture.Count(Log::Level::Warning), 2u);
  EXPECT_TRUE(capture.Contains(Log::Level::Warning, {"<color=red>[Language Manager]:Language/en/Nowhere</color>"}));
}

TEST_F(LanguageManagerTest, EveryNamedTypeButTestIsASpriteName) {
  SetAppLanguage(0);  // Korean
  const auto bonus = manager().getSprite(Language::Type::Main_Bonus_Package);
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->name(), "kr/zr_start_pack_img01_icon");
  // A consent type is looked up by its term name, found in neither folder.
  for (Language::Type type : {Language::Type::GDPR_01, Language::Type::GDPR_10}) {
    // A new capture for each type keeps the lines of the previous one out of the checks.
    Log::ScopedCapture capture;
    EXPECT_EQ(manager().getSprite(type), nullptr);
    EXPECT_TRUE(capture.Contains(Log::Level::Info, {"key : " + std::string(Language::NameOf(type))}));
    EXPECT_TRUE(capture.Contains(Log::Level::Warning,
                                 {"<color=red>[Language Manager]:Language/en/" + std::string(Language::NameOf(type))}));
    EXPECT_FALSE(capture.Contains(Log::Level::Warning, {"not connected with a key."}));
  }
  // Test and the two numbers without a name are turned away before the lookup starts, which is why
  // the "key : " line must be absent here and present for the consent types above.
  for (Language::Type type : {Language::Type::Test, static_cast<Language::Type>(19), static_cast<Language::Type>(-1)}) {
    Log::ScopedCapture capture;
    EXPECT_EQ(manager().getSprite(type), nullptr);
    EXPECT_TRUE(capture.Contains(Log::Level::Warning, {"<color=red>[Language Manager]:not connected with a key.</color>"}));
    EXPECT_FALSE(capture.Contains(Log::Level::Info, {"key : "}));
  }
}

TEST_F(LanguageManagerTest, CountrySpriteUsesTheNetworkCountryFolderWithoutCaching) {
  telephony->networkCountry = "de";
  EXPECT_EQ(manager().getDeviceCountrySprite("Both")->name(), "de/Both");
  // The same name is asked for again under another country. A cached "de/Both" would come back
  // here; instead the kr folder has no "Both" and English answers.
  telephony->networkCountry = "kr";
  EXPECT_EQ(manager().getDeviceCountrySprite("Both")->name(), "en/Both");
  telephony->networkCountry = "";
  EXPECT_EQ(manager().getDeviceCountrySprite("OnlyEnglish")->name(), "en/OnlyEnglish");
  telephony->networkCountry = "de";
  EXPECT_EQ(manager().getDeviceCountrySprite("Nowhere"), nullptr);
}

// A network country code and the privacy title expected for it.
struct ConsentCase {
  const char* network;
  const char* title;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class ConsentTextTest : public LanguageFixture, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTextTest, FollowsTheNetworkCountryNotTheGameLanguage) {
  // Text language and language number are both set to Spanish, so a French or Russian title can
  // come from nowhere but the network country.
  BaseFrame::BF_Localization::Instance().SetCurrentLanguage("Spanish");
  BF_App::Instance().language = 8;
  telephony->networkCountry = GetParam().network;
  EXPECT_EQ(LanguageManager::Instance().getDeviceCountryText(Language::Type::GDPR_01), GetParam().title);
}

// Countries without a consent translation of their own get English, even Germany, whose language
// the game has. "ES" gets English too: the code is compared with its case.
INSTANTIATE_TEST_SUITE_P(Countries, ConsentTextTest,
                         ::testing::Values(ConsentCase{"es", "Política de privacidad"},
                                           ConsentCase{"pt", "Política de privacidade"},
                                           ConsentCase{"fr", "Politique de confidentialité"},
                                           ConsentCase{"ru", "Политика конфиденциальности"},
                                           ConsentCase{"jp", "Privacy Policy"}, ConsentCase{"de", "Privacy Policy"},
                                           ConsentCase{"", "Privacy Policy"}, ConsentCase{"ES", "Privacy Policy"}));

TEST_F(LanguageManagerTest, ConsentTextHasRealLineBreaks) {
  telephony->networkCountry = "fr";
  const std::string text = manager().getDeviceCountryText(Language::Type::GDPR_02);
  EXPECT_NE(text.find('\n'), std::string::npos);
  // The term table keeps a line break as a backslash followed by n. Both checks are needed: one
  // finds a real break, the other makes sure that no two-character form is left.
  EXPECT_EQ(text.find("\\n"), std::string::npos);
}

TEST_F(LanguageManagerTest, NonConsentTypesAndMissingTermsGiveNoText) {
  EXPECT_EQ(manager().getDeviceCountryText(Language::Type::Test), "");
  EXPECT_EQ(manager().getDeviceCountryText(Language::Type::Main_Shop), "");
  // Capturing starts after the two type lookups, so the count covers the missing term alone: asked
  // for twice, reported once.
  Log::ScopedCapture capture;
  EXPECT_EQ(manager().getDeviceCountryText("gdpr/no_such_term"), "");
  EXPECT_EQ(manager().getDeviceCountryText("gdpr/no_such_term"), "");
  EXPECT_EQ(capture.Count(Log::Level::Warning), 1u);
}

TEST_F(LanguageManagerTest, KoreanChosenBeforeTheFirstFrameIsAnnounced) {
  // The manager is first asked for while the app has no language, and Korean is chosen afterwards.
  // If its remembered number began at 0, Korean would look like no change and raised would stay 0.
  SetAppLanguage(-1);
  int raised = 0;
  manager().changeEvent.AddListener([&raised] { ++raised; });
  SetAppLanguage(0);
  harness.StepFrames(1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(manager().languageCode, 0);
}

TEST_F(LanguageManagerTest, AnnouncesALanguageChangeOnceOnTheNextFrame) {
  // Here the number is set before the manager is asked for, the other way round than in the test
  // above, and three frames raise nothing.
  SetAppLanguage(0);
  int raised = 0;
  manager().changeEvent.AddListener([&raised] { ++raised; });
  harness.StepFrames(3);
  EXPECT_EQ(raised, 0);
  Log::ScopedCapture capture;
  SetAppLanguage(7);
  // Three frames and one event: after announcing 7 the manager remembers it, so the later frames
  // see no difference.
  harness.StepFrames(3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(manager().languageCode, 7);
  EXPECT_TRUE(capture.Contains(Log::Level::Info, {"<color=green>[Language Manager]:German</color>"}));
}

}  // namespace
