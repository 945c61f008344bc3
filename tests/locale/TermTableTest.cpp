/*
 * Tests reading a tab-separated term sheet and looking up texts in it, using small sheets written
 * in the code. Parsing comes first: order, line ends, faulty lines and headers, where a bad line
 * costs that line and a bad header the whole table. The lookup tests then put a parsed table
 * behind a current language and check the answers and the warnings for missing texts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/i18n/TermLookup.h"
#include "engine/i18n/TermTable.h"
#include "engine/services/Log.h"

namespace {

using eng::Log;
using eng::TermLookup;
using eng::TermTable;

// The pieces join into one sheet. \t and \n are real tabs and line ends, while \\n puts a
// backslash and an n into the cell.
constexpr const char* kSheet =
    "Key\tKorean\tEnglish\tFrench (France)\n"
    "Popup/Popup_9\t확인\tCheck\tVérifier\n"
    "Common/Two_Lines\t가\\n나\tone\\ntwo\tun\\ndeux\n";

TEST(TermTable, ReadsLanguagesAndTermsInFileOrder) {
  const TermTable table = TermTable::Parse(kSheet, "test");
  EXPECT_EQ(table.languages(), (std::vector<std::string>{"Korean", "English", "French (France)"}));
  EXPECT_EQ(table.terms(), (std::vector<std::string>{"Popup/Popup_9", "Common/Two_Lines"}));
  ASSERT_NE(table.Find("Popup/Popup_9"), nullptr);
  EXPECT_EQ(table.Find("Popup/Popup_9")->at(2), "Vérifier");
  // Escapes stay as written; turning them into line breaks is the caller's business.
  EXPECT_EQ(table.Find("Common/Two_Lines")->at(1), "one\\ntwo");
  // The index counts language columns without the key column, so the third language is 2. A part
  // of the name is not enough and gives -1.
  EXPECT_EQ(table.LanguageIndex("French (France)"), 2);
  EXPECT_EQ(table.LanguageIndex("French"), -1);
  EXPECT_EQ(table.Find("Popup_9"), nullptr);
}

TEST(TermTable, AcceptsByteOrderMarkAndWindowsLineEnds) {
  // A carriage return left in place would give a language "English\r" and a text "a\r". The blank
  // line adds no term, and the last line needs no line end. The K behind \xBF ends the hex escape;
  // a letter from A to F there would be read as part of it.
  const TermTable table =
      TermTable::Parse("\xEF\xBB\xBFKey\tKorean\tEnglish\r\nA\t가\ta\r\n\r\nB\t나\tb", "test");
  EXPECT_EQ(table.languages(), (std::vector<std::string>{"Korean", "English"}));
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.Find("A")->at(1), "a");
  EXPECT_EQ(table.Find("B")->at(1), "b");
}

// One faulty line, the words its warning must contain, and a name that becomes part of the test's
// name.
struct BadLineCase {
  const char* name;
  std::string line;
  const char* logFragment;
};

class TermTableBadLine : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(TermTableBadLine, IsLoggedWithItsLineAndLeftOut) {
  Log::ScopedCapture capture;
  const std::string text = "Key\tKorean\tEnglish\nGood\t가\ta\n" + GetParam().line + "\nAfter\t다\tc\n";
  const TermTable table = TermTable::Parse(text, "sheet.tsv");
  EXPECT_TRUE(capture.Contains(Log::Level::Warning, {"sheet.tsv line 3", GetParam().logFragment}));
  // The lines around it still load.
  EXPECT_NE(table.Find("Good"), nullptr);
  EXPECT_NE(table.Find("After"), nullptr);
  // Two also holds for the repeated term, which adds no second "Good".
  EXPECT_EQ(table.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TermTableBadLine,
    ::testing::Values(BadLineCase{"NotUtf8", "Bad\t\xC3\x28\tb", "not UTF-8"},
                      BadLineCase{"NoTermName", "\t가\ta", "no term name"},
                      BadLineCase{"TooManyCells", "Wide\t가\ta\textra", "3 texts for 2 languages"},
                      BadLineCase{"RepeatedTerm", "Good\t또\tagain", "first one stands"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TermTable, RepeatedTermKeepsTheFirstText) {
  Log::ScopedCapture capture;
  const TermTable table = TermTable::Parse("Key\tEnglish\nA\tfirst\nA\tsecond\n", "test");
  EXPECT_EQ(table.Find("A")->at(0), "first");
}

TEST(TermTable, ShortLineLeavesItsLastLanguagesUnwritten) {
  const TermTable table = TermTable::Parse("Key\tKorean\tEnglish\tThai\nA\t가\n", "test");
  ASSERT_NE(table.Find("A"), nullptr);
  // Missing cells are filled with empty texts, so a term has one entry per language and can be
  // indexed by language number.
  EXPECT_EQ(*table.Find("A"), (std::vector<std::string>{"가", "", ""}));
}

TEST(TermTable, HeaderWithoutUsableLanguagesLoadsNothing) {
  // An empty header, one without languages, one that repeats a language and one with an unnamed
  // column. The row below would load under a good header; here it is dropped, with one error for
  // the whole sheet.
  for (const char* header : {"", "Key", "Key\tEnglish\tEnglish", "Key\t\tEnglish"}) {
    Log::ScopedCapture capture;
    const TermTable table = TermTable::Parse(std::string(header) + "\nA\ta\tb\n", "test");
    EXPECT_TRUE(table.empty()) << header;
    EXPECT_TRUE(table.languages().empty()) << header;
    EXPECT_EQ(capture.Count(Log::Level::Error), 1u) << header;
  }
}

TEST(TermLookup, AnswersInTheCurrentLanguage) {
  TermLookup lookup(std::make_shared<TermTable>(TermTable::Parse(kSheet, "test")));
  EXPECT_TRUE(lookup.SetCurrentLanguage("French (France)"));
  EXPECT_EQ(lookup.CurrentLanguage(), "French (France)");
  EXPECT_EQ(lookup.GetText("Popup/Popup_9"), "Vérifier");
  // A given index picks the column itself, 0 being Korean, whatever the current language is.
  EXPECT_EQ(lookup.GetText("Popup/Popup_9", 0), "확인");
}

TEST(TermLookup, RefusesALanguageWithoutAColumn) {
  Log::ScopedCapture capture;
  TermLookup lookup(std::make_shared<TermTable>(TermTable::Parse(kSheet, "test")));
  ASSERT_TRUE(lookup.SetCurrentLanguage("English"));
  // A refused language leaves the previous one in force, so the lookups below still answer in
  // English.
  EXPECT_FALSE(lookup.SetCurrentLanguage("French"));
  EXPECT_EQ(lookup.CurrentLanguage(), "English");
  EXPECT_EQ(lookup.GetText("Popup/Popup_9"), "Check");
  EXPECT_TRUE(capture.Contains(Log::Level::Warning, {"French", "no column"}));
}

TEST(TermLookup, MissingTextIsLoggedOncePerTermAndLanguage) {
  Log::ScopedCapture capture;
  // "Half" has a Korean text and an empty English cell, which counts as missing just as an unknown
  // term does.
  TermLookup lookup(std::make_shared<TermTable>(TermTable::Parse("Key\tKorean\tEnglish\nHalf\t반\t\n", "test")));
  ASSERT_TRUE(lookup.SetCurrentLanguage("English"));
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(lookup.GetText("Popup/Nowhere"), std::nullopt);
    EXPECT_EQ(lookup.GetText("Half"), std::nullopt);
  }
  // Six failed lookups, two warnings: a text asked for in every frame would otherwise fill the
  // log.
  EXPECT_EQ(capture.Count(Log::Level::Warning), 2u);
  EXPECT_TRUE(capture.Contains(Log::Level::Warning, {"Popup/Nowhere", "not in the term table"}));
  EXPECT_TRUE(capture.Contains(Log::Level::Warning, {"Half", "no English text"}));
  // The other language's text is there.
  EXPECT_EQ(lookup.GetText("Half", 0), "반");
}

TEST(TermLookup, LookupBeforeAnyLanguageIsMissing) {
  Log::ScopedCapture capture;
  TermLookup lookup(std::make_shared<TermTable>(TermTable::Parse(kSheet, "test")));
  // The term exists, but without a current language there is no column to read it from, so the
  // answer is empty and a warning is logged.
  EXPECT_EQ(lookup.GetText("Popup/Popup_9"), std::nullopt);
  EXPECT_EQ(capture.Count(Log::Level::Warning), 1u);
}

}  // namespace
