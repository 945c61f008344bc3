/*
 * Compares the shipped term table with what the game asks of it. The terms come from three
 * sources: a list kept by hand, the ids in the shipped data tables and the literal keys that
 * regular expressions find in the game's source files. Terms from these sources go through one
 * helper, which wants a text in each language of the table. Further tests compare English names
 * with the data tables' own labels and try the scanner on a sample.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "LocalizationFixture.h"
#include "data/tables/BF_Table.h"
#include "engine/services/Resources.h"
#include "frame/localization/eTextCategory.h"

namespace {

namespace fs = std::filesystem;

// The keys the screens, popups and the fight ask for, by category.
std::vector<std::string> NamedTerms() {
  // Keys that the code puts together at run time, such as "Popup_86_{0}", escape the source scan
  // further down, so this list is the place that covers them. A term is the category, a slash and
  // the key: "Common" with "Common_Notify_L" gives "Common/Common_Notify_L".
  std::vector<std::string> terms;
  auto add = [&terms](const std::string& category, std::initializer_list<const char*> keys) {
    for (const char* key : keys) terms.push_back(category + "/" + key);
  };
  // Both ends belong to the range: "Title_Loading_" from 1 to 5 adds five terms.
  auto addRange = [&terms](const std::string& category, const std::string& prefix, int first, int last) {
    for (int n = first; n <= last; ++n) terms.push_back(category + "/" + prefix + std::to_string(n));
  };
  add("Common",
      {"Common_Notify_L", "Common_Below_1_Minute", "Common_Title_ATK_L", "Common_Title_Acquired",
       "Common_Title_Ad_Shop_M", "Common_Title_Attack_M", "Common_Title_Big_Sale_M",
       "Common_Title_Block_Escaping_Fish_M", "Common_Title_Bonus_Damage_M", "Common_Title_Coin_Capsule_M",
       "Common_Title_Coin_M_1", "Common_Title_Coin_M_2", "Common_Title_Complete", "Common_Title_Cost_M",
       "Common_Title_CustomerSupport_L", "Common_Title_Exp_Bonus_M", "Common_Title_Feed_M", "Common_Title_Finish_M",
       "Common_Title_Fishing_Line_M", "Common_Title_Fishing_Lure_M", "Common_Title_Fishing_Reel_M",
       "Common_Title_Fishing_Rod_M", "Common_Title_Free_L", "Common_Title_Google_Login_M", "Common_Title_Hook_M",
       "Common_Title_Lock_M", "Common_Title_M_Coin_M", "Common_Title_Minute_S", "Common_Title_Purchase_M",
       "Common_Title_Recomment_M", "Common_Title_Rolling_Reel_Speed_M", "Common_Title_S_Time_Capsule_M",
       "Common_Title_Shop_M", "Common_Title_Start_M", "Common_Title_Striking_Damage_M",
       "Common_Title_Striking_Time_M", "Common_Title_Time_Left_M", "Common_Title_Tries_Left_M",
       "Common_Title_Unlimited_Hook_M", "Common_Title_Unlock_M_1", "Common_Title_Unlock_M_2",
       "Common_Title_XP_Capsule_M"});
  addRange("Title", "Title_Loading_", 1, 5);
  add("Title", {"Test_01"});
  // Listed one by one because the numbers have gaps, for example 14 to 16, 36 and 41. A number
  // without a row in the table fails the test.
  for (int n : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 42, 43, 44, 45, 46, 48, 49, 50, 51, 52, 54, 55, 56, 57, 58, 70,
                71, 76, 77, 79, 80, 81, 84, 88, 91, 92, 95, 96, 100, 102, 103, 113})
    terms.push_back("Popup/Popup_" + std::to_string(n));
  addRange("Popup", "Popup_86_", 1, 6);
  add("Popup", {"Popup_NetworkError", "Popup_Push_Agree", "Popup_Push_Denial", "Popup_CustomerSupport_Info"});
  // Texts 9, 14, 15 and 16 are shown as their two halves.
  for (int n : {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 17, 18, 20, 21, 23})
    terms.push_back("Tutorial/Tutorial_" + std::to_string(n));
  add("Tutorial", {"Tutorial_9_1", "Tutorial_9_2", "Tutorial_14_1", "Tutorial_14_2", "Tutorial_15_1", "Tutorial_15_2",
                   "Tutorial_16_1", "Tutorial_16_2"});
  addRange("Shop", "Shop_Hook_", 1, 5);
  add("Shop", {"Shop_Feed_1"});
  add("Smelt", {"Smelt_Min", "Smelt_Max", "Smelt_Required_Cost", "Smelt_Smelting_Possible", "Smelt_Lock_Description",
                "Smelt_Unlock_Description"});
  add("Ingame", {"Ingame_Strike_Damage", "Ingame_Comment_Cool", "Ingame_Comment_Perfect",
                 "Ingame_Comment_BigFish_Bonus", "Ingame_Comment_Strike", "Ingame_Comment_Crazy"});
  add("Treasure", {"Treasure_Add_Treasure", "Treasure_Chapter"});
  // The category is spelled Mutiplay and its keys Multiplay. Terms are matched letter by letter,
  // so both spellings must stay as the term table has them.
  add("Mutiplay", {"Multiplay_Champion", "Multiplay_Crystal", "Multiplay_Gold", "Multiplay_Silver", "Multiplay_Bronze"});
  add("M_Coin_Shop", {"M_Coin_Shop_Increase_Power", "M_Coin_Shop_Increase_Speed", "M_Coin_Shop_Increase_S_Damage",
                      "M_Coin_Shop_Increase_Line"});
  add("gdpr", {"title_gdpr", "content_gdpr", "learnmore", "bt_agree_a", "bt_agree_b", "bt_disagree", "title_notice",
               "content_notice", "bt_yes", "bt_no"});
  return terms;
}

// Literal keys the game's code hands to a lookup: GetTextPopup("Popup_9"), PopupText("Popup_9"),
// GetText("Popup_9", eTextCategory::Popup) and the consent terms of getDeviceCountryText.
std::set<std::string> TermsAskedForInCode(const std::string& source) {
  // Group 1 is the category, group 2 the key. Braces are shut out of the key and the bracket must
  // close right after it, so format patterns and composed keys do not match. The raw strings need
  // the "re" delimiter because the patterns themselves contain a bracket followed by a quote.
  static const std::regex shortcut(R"re(GetText([A-Za-z_]+)\(\s*"([^"{}]+)"\s*\))re");
  // The groups are the other way round here: 1 is the key, 2 the category. The part before the
  // enum name lets qualifiers through, as in BaseFrame::eTextCategory::Popup.
  static const std::regex withCategory(
      R"re(GetText\(\s*"([^"{}]+)"\s*,\s*[A-Za-z_:]*(?:eTextCategory|TextCategory)::(\w+)\s*\))re");
  // Consent lookups pass the full term name, so there is no category to capture.
  static const std::regex consent(R"re(getDeviceCountryText\(\s*"([^"{}]+)"\s*\))re");
  // Screens wrap a category's lookup in a helper named after it: PopupText("Popup_3").
  static const std::regex helper(R"re(\b([A-Za-z_]+)Text\(\s*"([^"{}]+)"\s*\))re");
  // Turns the name used in the code into the table's category, which may differ in case: Tbl_item
  // becomes tbl_item. It also works as the filter for the two loops below, so a new category has
  // to be added here before its shortcuts are checked.
  static const std::map<std::string, std::string> shortcutCategory = {
      {"Common", "Common"},     {"Title", "Title"},       {"Popup", "Popup"},           {"Tutorial", "Tutorial"},
      {"Tbl_item", "tbl_item"}, {"Tbl_fishInfo", "tbl_fishInfo"}, {"Tbl_quest", "tbl_quest"}, {"Tbl_map", "tbl_map"},
      {"Shop", "Shop"},         {"Aquarium", "Aquarium"}, {"Smelt", "Smelt"},           {"Ingame", "Ingame"},
      {"Ad_Shop", "Ad_Shop"},   {"Treasure", "Treasure"}, {"Mutiplay", "Mutiplay"},     {"M_Coin_Shop", "M_Coin_Shop"}};
  std::set<std::string> terms;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), shortcut); it != std::sregex_iterator(); ++it) {
    const auto category = shortcutCategory.find((*it)[1].str());
    if (category != shortcutCategory.end()) terms.insert(category->second + "/" + (*it)[2].str());
  }
  // This pattern takes whatever stands before "Text(", so LoadText("Localization/Terms") matches
  // as "Load" and getDeviceCountryText as "getDeviceCountry". Neither is a category in the map,
  // and both are dropped here.
  for (auto it = std::sregex_iterator(source.begin(), source.end(), helper); it != std::sregex_iterator(); ++it) {
    const auto category = shortcutCategory.find((*it)[1].str());
    if (category != shortcutCategory.end()) terms.insert(category->second + "/" + (*it)[2].str());
  }
  // TermName decides how the parts are joined: for the Null category the key is already the full
  // term, so "gdpr/bt_no" stays as it is.
  for (auto it = std::sregex_iterator(source.begin(), source.end(), withCategory); it != std::sregex_iterator(); ++it)
    terms.insert(BaseFrame::LocalizationPackage::TermName((*it)[2].str(), (*it)[1].str()));
  for (auto it = std::sregex_iterator(source.begin(), source.end(), consent); it != std::sregex_iterator(); ++it)
    terms.insert((*it)[1].str());
  return terms;
}

std::map<std::string, std::string> GameSources() {
  // The source folders lie beside the resource folder, under the same parent.
  const fs::path root = fs::path(TARNWICK_RESOURCE_DIR).parent_path();
  std::map<std::string, std::string> sources;
  for (const char* folder : {"frame", "data", "model", "fishing", "platform", "lobby", "shop", "collection", "multi"}) {
    // The directory iterator throws on a folder that does not exist, so such a folder is passed
    // over.
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      std::ifstream file(entry.path());
      std::stringstream text;
      // Copies the whole file in one go. An empty file sets the fail bit of the string stream,
      // which does no harm: str() still gives an empty text.
      text << file.rdbuf();
      // The relative path is the map's key and later tells, in a failure message, which file asked
      // for the term.
      sources[fs::relative(entry.path(), root).string()] = text.str();
    }
  }
  return sources;
}

class TermCoverageTest : public LocalizationFixture {
 protected:
  void ExpectWrittenInEveryLanguage(const std::string& term, const std::string& askedBy) {
    // A failed ASSERT leaves this helper and not the test that called it, so the caller's loop
    // goes on and one run reports all missing terms.
    const std::vector<std::string>* texts = table().Find(term);
    ASSERT_NE(texts, nullptr) << term << " (" << askedBy << ") is not in the term table";
    // The texts stand in the order of the languages, one for each, so the same index names the
    // language of an empty text.
    for (std::size_t i = 0; i < texts->size(); ++i)
      EXPECT_FALSE((*texts)[i].empty()) << term << " has no " << table().languages()[i] << " text";
  }
  const eng::TermTable& table() { return BaseFrame::LocalizationPackage::Get().table(); }
};

TEST_F(TermCoverageTest, EveryNamedKeyIsInAllSixteenLanguages) {
  // The helper checks as many languages as the table has; this line is what makes it sixteen.
  ASSERT_EQ(table().languages().size(), 16u);
  for (const std::string& term : NamedTerms()) ExpectWrittenInEveryLanguage(term, "named by the screens");
}

// Names and quest texts are asked for by the ids of the shipped tables.
TEST_F(TermCoverageTest, EveryRowOfTheShippedTablesHasItsTexts) {
  BF_Table tables([](const std::string& name) { return eng::Resources::LoadText(name); });
  tables.Init();
  // Without complete tables the loops below could run over nothing and pass.
  ASSERT_TRUE(tables.IsTableComplete());
  // Takes auto, so the id types of the different tables reach to_string as they are.
  auto id = [](auto number) { return std::to_string(number); };
  for (const auto& [key, fish] : tables.GetTblFishInfo())
    ExpectWrittenInEveryLanguage("tbl_fishInfo/tbl_fishInfo_" + id(fish.fishID), "tbl_fishInfo");
  for (const auto& [key, item] : tables.GetTblItem()) {
    // An item needs two texts: one under its plain index and one under "name_" and the index.
    ExpectWrittenInEveryLanguage("tbl_item/tbl_item_" + id(item.index), "tbl_item");
    ExpectWrittenInEveryLanguage("tbl_item/tbl_item_name_" + id(item.index), "tbl_item");
  }
  for (const auto& [key, quest] : tables.GetTblQuest())
    ExpectWrittenInEveryLanguage("tbl_quest/tbl_quest_" + id(quest.index), "tbl_quest");
  for (const auto& [key, map] : tables.GetTblMap())
    ExpectWrittenInEveryLanguage("tbl_map/tbl_map_Name_" + id(map.index), "tbl_map");
  for (const auto& [key, tank] : tables.GetTblAquarium())
    ExpectWrittenInEveryLanguage("Aquarium/Aquarium_Name_" + id(tank.index), "tbl_aquarium");
  // Fixed row counts for maps and tanks, so a table that lost rows cannot pass by having less to
  // check.
  EXPECT_EQ(tables.GetTblMap().size(), 13u);
  EXPECT_EQ(tables.GetTblAquarium().size(), 7u);
}

TEST_F(TermCoverageTest, EnglishNamesMatchTheTableLabels) {
  BF_Table tables([](const std::string& name) { return eng::Resources::LoadText(name); });
  tables.Init();
  const int english = table().LanguageIndex("English");
  // A missing term becomes "(missing)", so the comparison fails with a readable message instead of
  // following a null pointer.
  auto englishOf = [&](const std::string& term) {
    const std::vector<std::string>* texts = table().Find(term);
    return texts ? (*texts)[static_cast<std::size_t>(english)] : std::string("(missing)");
  };
  for (const auto& [key, fish] : tables.GetTblFishInfo())
    EXPECT_EQ(englishOf("tbl_fishInfo/tbl_fishInfo_" + std::to_string(fish.fishID)), fish.name);
  for (const auto& [key, item] : tables.GetTblItem())
    EXPECT_EQ(englishOf("tbl_item/tbl_item_" + std::to_string(item.index)), item.name);
  for (const auto& [key, map] : tables.GetTblMap())
    EXPECT_EQ(englishOf("tbl_map/tbl_map_Name_" + std::to_string(map.index)), map.name);
}

TEST_F(TermCoverageTest, EveryLiteralKeyTheCodeAsksForIsInAllSixteenLanguages) {
  // A new literal lookup in one of the scanned folders is checked without a change to this test,
  // as long as it has one of the forms the scanner knows.
  for (const auto& [file, source] : GameSources())
    for (const std::string& term : TermsAskedForInCode(source)) ExpectWrittenInEveryLanguage(term, file);
}

TEST_F(TermCoverageTest, ScannerRecognisesTheLookupForms) {
  // Ten calls, eight terms: the Format call has a composed key and LoadText is no category. A new
  // sample line must not contain a closing bracket directly followed by a quote, which would end
  // this raw string.
  const std::string code = R"(
    texts.GetTextPopup("Popup_9");
    BF_Localization::Instance().GetTextMutiplay( "Multiplay_Gold" );
    texts.GetText("Popup_10", eTextCategory::Popup);
    Localization::GetText("tbl_item_name_3", Localization::TextCategory::tbl_item);
    texts.GetText("gdpr/bt_no", BaseFrame::eTextCategory::Null);
    manager.getDeviceCountryText("gdpr/bt_yes");
    texts.GetTextPopup(Format("Popup_86_{0}", n));
    _noticeTxt = PopupText("Popup_91");
    CommonText( "Common_Title_Coin_M_1" ) + " +20%";
    Resources::LoadText("Localization/Terms");
  )";
  EXPECT_EQ(TermsAskedForInCode(code),
            (std::set<std::string>{"Popup/Popup_9", "Mutiplay/Multiplay_Gold", "Popup/Popup_10",
                                   "tbl_item/tbl_item_name_3", "gdpr/bt_no", "gdpr/bt_yes", "Popup/Popup_91",
                                   "Common/Common_Title_Coin_M_1"}));
}

}  // namespace
