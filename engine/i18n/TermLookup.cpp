/*
 * Looks up texts in a shared, read-only term table by term and language column, using either the
 * current column or one the caller names. An unknown term, a bad column and an empty cell all end
 * as nullopt and pass through ReportMissing, which remembers what it has already logged.
 * SetCurrentLanguage must succeed once before the one-argument GetText can find anything.
 */
#include "engine/i18n/TermLookup.h"

#include <stdexcept>

#include "engine/services/Log.h"

namespace eng {

TermLookup::TermLookup(std::shared_ptr<const TermTable> table) : table_(std::move(table)) {
  if (!table_) throw std::invalid_argument("TermLookup needs a term table");
}

bool TermLookup::SetCurrentLanguage(std::string_view language) {
  const int index = table_->LanguageIndex(language);
  if (index < 0) {
    Log::Warning(LogCategory::Contents,
                 "Language \"" + std::string(language) + "\" has no column in the term table; language unchanged");
    return false;
  }
  currentLanguage_ = std::string(language);
  currentIndex_ = index;
  return true;
}

std::optional<std::string> TermLookup::GetText(std::string_view term) { return GetText(term, currentIndex_); }

std::optional<std::string> TermLookup::GetText(std::string_view term, int languageIndex) {
  const std::vector<std::string>* texts = table_->Find(term);
  if (!texts) {
    // Column -1 stands for the whole term here, so an unknown term is logged once however many
    // languages ask for it.
    ReportMissing(term, -1, "is not in the term table");
    return std::nullopt;
  }
  // Also catches the initial current index of -1, before any language is set.
  if (languageIndex < 0 || languageIndex >= static_cast<int>(texts->size())) {
    ReportMissing(term, languageIndex, "was asked for without a language");
    return std::nullopt;
  }
  const std::string& text = (*texts)[static_cast<std::size_t>(languageIndex)];
  if (text.empty()) {
    ReportMissing(term, languageIndex, "has no " + table_->languages()[static_cast<std::size_t>(languageIndex)] + " text");
    return std::nullopt;
  }
  return text;
}

void TermLookup::ReportMissing(std::string_view term, int languageIndex, std::string_view what) {
  // Screens ask for the same text every frame; one line per term and language is enough.
  if (!reported_.emplace(std::string(term), languageIndex).second) return;
  Log::Warning(LogCategory::Contents, "Term \"" + std::string(term) + "\" " + std::string(what));
}

}  // namespace eng
