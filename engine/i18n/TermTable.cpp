/*
 * Parses tab-separated text into a term table. Parse walks the lines once: the first goes to
 * ParseHeader, which fixes the language columns, and each later non-empty one to ParseRow, which
 * needs those columns to check and pad its texts. A rejected header ends the parse with an empty
 * table, while a rejected row costs only itself. rows_ serves lookups and order_ keeps the file's
 * order; both grow together.
 */
#include "engine/i18n/TermTable.h"

#include <algorithm>
#include <set>

#include "engine/formats/Utf8.h"
#include "engine/services/Log.h"

namespace eng {
namespace {

// Empty cells are kept so that positions match columns: "a", two tabs and "b" give "a", "" and
// "b". Even an empty line yields one cell, which lets ParseRow call front(). The cells are views
// into the line and own nothing.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      cells.push_back(line.substr(start));
      return cells;
    }
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  return text;
}

std::string Where(std::string_view sourceName, std::size_t lineNumber) {
  return std::string(sourceName) + " line " + std::to_string(lineNumber);
}

}  // namespace

TermTable TermTable::Parse(std::string_view text, std::string_view sourceName) {
  TermTable table;
  text = WithoutByteOrderMark(text);
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  // With <= rather than <, empty text still counts as one empty header line, which is then logged.
  // After a final newline it yields one more empty line, which is skipped.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = WithoutCarriageReturn(text.substr(start, end - start));
    ++lineNumber;
    if (lineNumber == 1) {
      table.ParseHeader(line, sourceName);
      if (table.languages_.empty()) return table;
    } else if (!line.empty()) {
      table.ParseRow(line, lineNumber, sourceName);
    }
    start = end + 1;
  }
  return table;
}

void TermTable::ParseHeader(std::string_view line, std::string_view sourceName) {
  std::vector<std::string_view> cells = SplitCells(line);
  std::set<std::string_view> seen;
  // Cell 0 heads the term names and is ignored, so cell 1 becomes language 0.
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (cells[i].empty() || !seen.insert(cells[i]).second) {
      Log::Error(LogCategory::Contents, Where(sourceName, 1) + ": language column " + std::to_string(i) +
                                            " is empty or named twice; the table is not loaded");
      // Drops the languages already added, since Parse takes an empty list as the sign to stop.
      languages_.clear();
      return;
    }
    languages_.emplace_back(cells[i]);
  }
  if (languages_.empty())
    Log::Error(LogCategory::Contents, Where(sourceName, 1) + ": the header names no language; the table is not loaded");
}

void TermTable::ParseRow(std::string_view line, std::size_t lineNumber, std::string_view sourceName) {
  if (!Utf8::IsValid(line)) {
    Log::Warning(LogCategory::Contents, Where(sourceName, lineNumber) + ": not UTF-8; line skipped");
    return;
  }
  const std::vector<std::string_view> cells = SplitCells(line);
  const std::string_view term = cells.front();
  if (term.empty()) {
    Log::Warning(LogCategory::Contents, Where(sourceName, lineNumber) + ": no term name; line skipped");
    return;
  }
  // A trailing tab counts as a text: with two languages, a term followed by "a", "b" and a last
  // tab has three and is skipped.
  const std::size_t textCount = cells.size() - 1;
  if (textCount > languages_.size()) {
    Log::Warning(LogCategory::Contents, Where(sourceName, lineNumber) + ": term " + std::string(term) + " has " +
                                            std::to_string(textCount) + " texts for " +
                                            std::to_string(languages_.size()) + " languages; line skipped");
    return;
  }
  if (rows_.find(term) != rows_.end()) {
    Log::Warning(LogCategory::Contents,
                 Where(sourceName, lineNumber) + ": term " + std::string(term) + " again; the first one stands");
    return;
  }
  // A short line leaves its last languages unwritten, which lookups report as missing.
  std::vector<std::string> texts(languages_.size());
  // The count check above keeps this within texts; with three languages, a single "Hi" becomes
  // "Hi", "", "".
  std::transform(cells.begin() + 1, cells.end(), texts.begin(), [](std::string_view cell) { return std::string(cell); });
  rows_.emplace(std::string(term), std::move(texts));
  order_.emplace_back(term);
}

int TermTable::LanguageIndex(std::string_view language) const {
  const auto found = std::find(languages_.begin(), languages_.end(), language);
  return found == languages_.end() ? -1 : static_cast<int>(found - languages_.begin());
}

const std::vector<std::string>* TermTable::Find(std::string_view term) const {
  const auto found = rows_.find(term);
  return found == rows_.end() ? nullptr : &found->second;
}

}  // namespace eng
