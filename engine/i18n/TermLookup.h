#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/i18n/TermTable.h"

namespace eng {

// The localisation package: a term table and the current language. Texts come back as written in
// the table; a term (or a language's text of it) that is missing is logged once and yields nothing.
class TermLookup {
 public:
  explicit TermLookup(std::shared_ptr<const TermTable> table);

  // Makes the named language column current; an unknown name is logged and changes nothing.
  bool SetCurrentLanguage(std::string_view language);
  // The current language's name; empty until one is set.
  const std::string& CurrentLanguage() const { return currentLanguage_; }

  // The term's text in the current language.
  std::optional<std::string> GetText(std::string_view term);
  // The term's text in the given language column (0 is the first language of the header).
  std::optional<std::string> GetText(std::string_view term, int languageIndex);
  // All texts of a term by column, or null; missing terms are not logged here.
  const std::vector<std::string>* Find(std::string_view term) const { return table_->Find(term); }

  const TermTable& table() const { return *table_; }

 private:
  void ReportMissing(std::string_view term, int languageIndex, std::string_view what);

  std::shared_ptr<const TermTable> table_;
  std::string currentLanguage_;
  int currentIndex_ = -1;
  std::set<std::pair<std::string, int>, std::less<>> reported_;
};

}  // namespace eng
