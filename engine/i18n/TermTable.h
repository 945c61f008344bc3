#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One term table: a header line naming the languages, then one line per term, the term's name
// and its text in each language, tab-separated, UTF-8. The texts are kept as written (an escaped
// line break stays two characters); an empty cell means the text is not written yet.
class TermTable {
 public:
  // Bad lines are logged with the source name and line number and left out; the rest load.
  // A header without languages (or naming one twice) yields an empty table.
  static TermTable Parse(std::string_view text, std::string_view sourceName);

  const std::vector<std::string>& languages() const { return languages_; }
  // The column of a language name as the header spells it, or -1.
  int LanguageIndex(std::string_view language) const;

  // The term's texts, one per language column; null when the term is not in the table.
  const std::vector<std::string>* Find(std::string_view term) const;
  // The names of all terms, in the order of the file.
  const std::vector<std::string>& terms() const { return order_; }
  std::size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }

 private:
  void ParseHeader(std::string_view line, std::string_view sourceName);
  void ParseRow(std::string_view line, std::size_t lineNumber, std::string_view sourceName);

  std::vector<std::string> languages_;
  std::map<std::string, std::vector<std::string>, std::less<>> rows_;
  std::vector<std::string> order_;
};

}  // namespace eng
