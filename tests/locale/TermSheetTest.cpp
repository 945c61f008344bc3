/*
 * Checks the shipped term table as a whole, without asking who uses its terms: languages and their
 * order, missing texts, placeholders, line breaks, colour tags, numbers and the form of the term
 * names. Small counting helpers turn a text into something comparable, and the tests then walk
 * through the terms and compare the translations with the English text. Failure messages name the
 * term, since one run may report many.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>

#include "LocalizationFixture.h"
#include "data/define/Define.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace {

using eng::Log;

// The reference points into the loaded package, so it has to be fetched again after a Reset.
const eng::TermTable& Shipped() { return BaseFrame::LocalizationPackage::Get().table(); }

// A multiset keeps repeats and ignores order. A translation may turn "{0} of {1}" into "{1}: {0}",
// but one that shows {0} twice where English shows it once is noticed.
std::multiset<std::string> MatchesOf(const std::string& text, const std::regex& pattern) {
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  return MatchesOf(text, placeholder);
}

// Goes on behind the piece just found, so matches do not overlap. The piece must not be empty, or
// the search would stay where it is and not end.
std::size_t CountOf(const std::string& text, std::string_view piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++count;
  return count;
}

// Counts runs of digits, each number once: "1.5" gives 1 and 5, and the placeholder {0} gives 0.
std::set<std::string> NumbersIn(const std::string& text) {
  static const std::regex number(R"(\d+)");
  const std::multiset<std::string> found = MatchesOf(text, number);
  return {found.begin(), found.end()};
}

class TermSheetTest : public LocalizationFixture {};

TEST_F(TermSheetTest, LoadsWithoutComplaintAndNamesTheLanguagesOfDefine) {
  Log::ScopedCapture capture;
  // The fixture has reset the package before the capture exists; resetting again makes the load,
  // and what it logs, happen inside the capture.
  BaseFrame::LocalizationPackage::Reset();
  const eng::TermTable& table = Shipped();
  EXPECT_EQ(capture.Count(Log::Level::Warning) + capture.Count(Log::Level::Error), 0u);
  // Compared as vectors, so the order of the columns counts as much as their names.
  EXPECT_EQ(table.languages(), std::vector<std::string>(Define::aLanguage.begin(), Define::aLanguage.end()));
  EXPECT_FALSE(table.empty());
}

TEST_F(TermSheetTest, EveryTermIsWrittenInEveryLanguage) {
  const eng::TermTable& table = Shipped();
  for (const std::string& term : table.terms()) {
    const std::vector<std::string>& texts = *table.Find(term);
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_FALSE(texts[i].empty()) << term << " has no " << table.languages()[i] << " text";
  }
}

TEST_F(TermSheetTest, TranslationsKeepTheEnglishPlaceholdersAndLineBreaks) {
  const eng::TermTable& table = Shipped();
  const int english = table.LanguageIndex("English");
  for (const std::string& term : table.terms()) {
    const std::vector<std::string>& texts = *table.Find(term);
    const std::string& source = texts[static_cast<std::size_t>(english)];
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(Placeholders(texts[i]), Placeholders(source)) << term << " in " << table.languages()[i];
      // The table stores a break as a backslash and an n, and "\\n" is that pair, not a real line
      // break.
      EXPECT_EQ(CountOf(texts[i], "\\n"), CountOf(source, "\\n")) << term << " in " << table.languages()[i];
      // Tags are balanced within a text and not compared with English, so a translation may colour
      // more or fewer words.
      EXPECT_EQ(CountOf(texts[i], "<color"), CountOf(texts[i], "</color>")) << term << " in " << table.languages()[i];
    }
  }
}

// A number every translation shows, such as a quest's rarity range, belongs in the English text too.
TEST_F(TermSheetTest, EnglishShowsEveryNumberAllOtherLanguagesShow) {
  const eng::TermTable& table = Shipped();
  const auto english = static_cast<std::size_t>(table.LanguageIndex("English"));
  for (const std::string& term : table.terms()) {
    const std::vector<std::string>& texts = *table.Find(term);
    // Unset means that no language has been read yet, while an empty set means that the languages
    // share no number. The first translation fills it and the others cut it down: {1, 5}, {1, 5}
    // and {1} leave {1}, which English must then show.
    std::optional<std::set<std::string>> shared;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i == english) continue;
      const std::set<std::string> numbers = NumbersIn(texts[i]);
      if (!shared) {
        shared = numbers;
        continue;
      }
      std::erase_if(*shared, [&](const std::string& n) { return !numbers.contains(n); });
    }
    const std::set<std::string> inEnglish = NumbersIn(texts[english]);
    for (const std::string& n : *shared) EXPECT_TRUE(inEnglish.contains(n)) << term << " lacks " << n << " in English";
  }
}

// The rod is named with one Hindi word, the fishing rod's, wherever English names it.
TEST_F(TermSheetTest, HindiNamesTheRodAsAFishingRodEverywhere) {
  const eng::TermTable& table = Shipped();
  const auto english = static_cast<std::size_t>(table.LanguageIndex("English"));
  const auto hindi = static_cast<std::size_t>(table.LanguageIndex("Hindi"));
  // The word boundaries keep out words that merely contain the letters, such as "product"; case
  // does not matter.
  static const std::regex rod(R"(\bRods?\b)", std::regex::icase);
  const std::string fishingRod = "बंसी";
  const std::string stick = "छड़ी";
  for (const std::string& term : table.terms()) {
    const std::vector<std::string>& texts = *table.Find(term);
    if (std::regex_search(texts[english], rod)) {
      EXPECT_NE(texts[hindi].find(fishingRod), std::string::npos) << term;
    }
    // Outside the condition on purpose of the rule: this second word is barred from the Hindi text
    // of a term even where English does not mention a rod.
    EXPECT_EQ(texts[hindi].find(stick), std::string::npos) << term;
  }
}

TEST_F(TermSheetTest, TermNamesAreCategoryAndKey) {
  // Lookups build "Category/Key"; a term outside that form could never be asked for.
  static const std::regex form(R"([A-Za-z_]+/[A-Za-z0-9_]+)");
  for (const std::string& term : Shipped().terms()) EXPECT_TRUE(std::regex_match(term, form)) << term;
}

}  // namespace
