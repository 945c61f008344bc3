/*
 * Checks how a key and a category become a term name, and how that term is answered in the current
 * language. BF_Localization and the older Localization facade are two ways into the same package,
 * so a language set through one must be seen through the other. The current language is shared
 * state, and tests that compare texts select theirs first. Where no term exists, the key comes
 * back as the text and the log names the full term, which lets tests see which term was asked for.
 */
#include "frame/localization/BF_Localization.h"

#include <gtest/gtest.h>

#include <functional>

#include "LocalizationFixture.h"
#include "data/define/Define.h"
#include "engine/services/Log.h"
#include "engine/render/Graphics.h"
#include "frame/localization/Localization.h"
#include "support/Harness.h"

namespace {

using BaseFrame::BF_Localization;
using BaseFrame::eTextCategory;
using BaseFrame::Localization;
using eng::Log;

class BF_LocalizationTest : public LocalizationFixture {
 protected:
  BF_Localization& texts() { return BF_Localization::Instance(); }
};

// The term is category, slash, key: Popup_9 in the Popup category asks for Popup/Popup_9. With
// Null nothing is put in front, so a key that already holds its slash still finds its term.
TEST_F(BF_LocalizationTest, CategoryTextAndSlashPrefixTheKey) {
  texts().SetCurrentLanguage("English");
  EXPECT_EQ(texts().GetText("Popup_9", eTextCategory::Popup), "Please check your network connection.");
  Log::ScopedCapture capture;
  // With Null the key is the whole term name, and there is no term "Popup_9".
  EXPECT_EQ(texts().GetText("Popup_9", eTextCategory::Null), "Popup_9");
  EXPECT_TRUE(capture.Contains(Log::Level::Warning, {"\"Popup_9\""}));
  EXPECT_EQ(texts().GetText("gdpr/bt_yes", eTextCategory::Null), "Yes");
}

TEST_F(BF_LocalizationTest, EscapedLineBreakBecomesTwoLines) {
  texts().SetCurrentLanguage("English");
  // The expected text holds a real line break, so an escape left in the answer as a backslash and
  // a letter would fail.
  EXPECT_EQ(texts().GetTextPopup("Popup_3"), "Not enough coins.\nGo to the shop to get more?");
}

// The same term is read under one language after another, so an answer kept from the earlier
// language would show.
TEST_F(BF_LocalizationTest, FollowsTheCurrentLanguage) {
  texts().SetCurrentLanguage("Korean");
  EXPECT_EQ(texts().GetCurrentLanguage(), "Korean");
  EXPECT_EQ(texts().GetTextPopup("Popup_9"), "네트워크 연결을 확인해 주세요.");
  texts().SetCurrentLanguage("French (France)");
  EXPECT_EQ(texts().GetTextPopup("Popup_9"), "Vérifiez votre connexion réseau.");
  // The older facade reads the same package.
  EXPECT_EQ(Localization::GetCurrentLanguage(), "French (France)");
  // Set through the older facade this time, to prove that the sharing works in both directions.
  Localization::SetCurrentLanguage("German");
  EXPECT_EQ(texts().GetCurrentLanguage(), "German");
}

// Names must match the package exactly. An unknown one is ignored, so the player keeps Spanish
// texts and does not drop to some default.
TEST_F(BF_LocalizationTest, UnknownLanguageNameLeavesTheLanguage) {
  texts().SetCurrentLanguage("Spanish");
  Log::ScopedCapture capture;
  texts().SetCurrentLanguage("French");  // the package's name is "French (France)"
  EXPECT_EQ(texts().GetCurrentLanguage(), "Spanish");
  EXPECT_EQ(texts().GetTextCommon("Common_Title_Shop_M"), "Tienda");
}

// Texts may be asked for on every frame, so a missing one must not fill the log: five lookups give
// five answers but one warning. The answer is the bare key, while the log has the term with its
// category.
TEST_F(BF_LocalizationTest, MissingTermShowsItsKeyAndIsLoggedOnce) {
  texts().SetCurrentLanguage("English");
  Log::ScopedCapture capture;
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(texts().GetTextPopup("Popup_9999"), "Popup_9999");
  EXPECT_EQ(capture.Count(Log::Level::Warning), 1u);
  EXPECT_TRUE(capture.Contains(Log::Level::Warning, {"Popup/Popup_9999"}));
}

// No category has a term called Probe, so each shortcut fails on purpose and its warning tells
// which category it put in front.
TEST_F(BF_LocalizationTest, EachShortcutAsksForItsCategory) {
  using Shortcut = std::function<std::string(const BF_Localization&, const std::string&)>;
  // The expected names are spelled as the package spells them, Mutiplay included; a corrected
  // spelling would ask for a different term.
  const std::vector<std::pair<Shortcut, const char*>> cases = {
      {&BF_Localization::GetTextCommon, "Common"},       {&BF_Localization::GetTextTitle, "Title"},
      {&BF_Localization::GetTextPopup, "Popup"},         {&BF_Localization::GetTextTutorial, "Tutorial"},
      {&BF_Localization::GetTextTbl_item, "tbl_item"},   {&BF_Localization::GetTextTbl_fishInfo, "tbl_fishInfo"},
      {&BF_Localization::GetTextTbl_quest, "tbl_quest"}, {&BF_Localization::GetTextTbl_map, "tbl_map"},
      {&BF_Localization::GetTextShop, "Shop"},           {&BF_Localization::GetTextAquarium, "Aquarium"},
      {&BF_Localization::GetTextSmelt, "Smelt"},         {&BF_Localization::GetTextIngame, "Ingame"},
      {&BF_Localization::GetTextAd_Shop, "Ad_Shop"},     {&BF_Localization::GetTextTreasure, "Treasure"},
      {&BF_Localization::GetTextMutiplay, "Mutiplay"},   {&BF_Localization::GetTextM_Coin_Shop, "M_Coin_Shop"},
  };
  texts().SetCurrentLanguage("English");
  for (const auto& [shortcut, category] : cases) {
    // A new capture for each shortcut, so a warning left by an earlier one cannot satisfy the
    // check.
    Log::ScopedCapture capture;
    EXPECT_EQ(shortcut(texts(), "Probe"), "Probe");
    EXPECT_TRUE(capture.Contains(Log::Level::Warning, {std::string("\"") + category + "/Probe\""})) << category;
  }
  // A term that does exist shows that the category name matches the package, which the failing
  // probes cannot show.
  EXPECT_EQ(texts().GetTextMutiplay("Multiplay_Champion"), "Champion");
}

// The two facades have separate category enums whose numbers differ, so a value must not be cast
// from one to the other. What has to agree is the category name placed before the slash.
TEST_F(BF_LocalizationTest, OlderFacadeUsesItsOwnCategoryNumbers) {
  Localization::SetCurrentLanguage("English");
  EXPECT_EQ(Localization::GetTextPopup("Popup_10"), "Do you want to quit the game?");
  EXPECT_EQ(Localization::GetTextTitle("Test_01"), "Test");
  Log::ScopedCapture capture;
  // tbl_item is 4 in the older list; only the name reaches the term.
  EXPECT_EQ(Localization::GetText("tbl_item_name_0", Localization::TextCategory::tbl_item), "tbl_item_name_0");
  EXPECT_EQ(Localization::GetText("Stage_1", Localization::TextCategory::tbl_stage), "Stage_1");
  EXPECT_TRUE(capture.Contains(Log::Level::Warning, {"\"tbl_item/tbl_item_name_0\""}));
  EXPECT_TRUE(capture.Contains(Log::Level::Warning, {"\"tbl_stage/Stage_1\""}));
}

// The flag must be down when the test starts, so this relies on no earlier Init() still counting.
// The second call must be harmless and leave it set.
TEST_F(BF_LocalizationTest, InitRunsOnce) {
  EXPECT_FALSE(texts().bInit);
  texts().Init();
  texts().Init();
  EXPECT_TRUE(texts().bInit);
}

// An unknown name would leave the previous language in place, so reading the language back after
// each step catches a Define entry that the package does not have.
TEST_F(BF_LocalizationTest, EveryLanguageOfDefineSelectsAColumn) {
  for (const std::string& language : Define::aLanguage) {
    texts().SetCurrentLanguage(language);
    EXPECT_EQ(texts().GetCurrentLanguage(), language);
  }
}

}  // namespace

namespace {

// Japanese, Chinese and Korean share code points for Han characters but draw many of them
// differently, so the font region has to follow the language. English names no region of its own
// and is expected to use KR.
TEST(BF_LocalizationFonts, HanCharactersFollowTheInterfaceLanguage) {
  test::Harness h;
  auto& localization = BaseFrame::BF_Localization::Instance();
  for (auto [language, region] : std::vector<std::pair<std::string, std::string>>{
           {"Japanese", "JP"}, {"Chinese (Simplified)", "SC"}, {"Chinese (Traditional)", "TC"}, {"Korean", "KR"},
           {"English", "KR"}}) {
    localization.SetCurrentLanguage(language);
    EXPECT_EQ(eng::Graphics::fonts().cjkRegion(), region) << language;
  }
}

}  // namespace
