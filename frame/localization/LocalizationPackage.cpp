/*
 * Owns the one term lookup of the game and turns a category and key into display text. Get builds
 * the lookup on first use, and Text joins the term name, asks the lookup and mends the line
 * breaks.
 */
#include "frame/localization/LocalizationPackage.h"

#include <memory>

#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace BaseFrame {
namespace {

std::unique_ptr<eng::TermLookup>& Package() {
  static std::unique_ptr<eng::TermLookup> package;
  return package;
}

std::shared_ptr<const eng::TermTable> LoadShippedTable() {
  const std::optional<std::string> text = eng::Resources::LoadText(LocalizationPackage::kTermTablePath);
  if (!text) {
    eng::Log::Error(eng::LogCategory::Contents, "The term table " + std::string(LocalizationPackage::kTermTablePath) +
                                                    " is missing; every text shows as its key");
    // The empty table is kept like a real one, so loading is not tried again until Reset.
    return std::make_shared<eng::TermTable>();
  }
  return std::make_shared<eng::TermTable>(eng::TermTable::Parse(*text, LocalizationPackage::kTermTablePath));
}

}  // namespace

eng::TermLookup& LocalizationPackage::Get() {
  std::unique_ptr<eng::TermLookup>& package = Package();
  if (!package) package = std::make_unique<eng::TermLookup>(LoadShippedTable());
  return *package;
}

// Destroys the lookup, so references obtained earlier from Get must not be used afterwards.
void LocalizationPackage::Reset() { Package().reset(); }

std::string LocalizationPackage::TermName(std::string_view categoryText, std::string_view key) {
  if (categoryText == "Null") return std::string(key);
  std::string term;
  term.reserve(categoryText.size() + 1 + key.size());
  term.append(categoryText).append("/").append(key);
  return term;
}

std::string LocalizationPackage::Text(std::string_view categoryText, const std::string& key) {
  const std::optional<std::string> text = Get().GetText(TermName(categoryText, key));
  return text ? WithLineBreaks(*text) : key;
}

std::string LocalizationPackage::WithLineBreaks(std::string text) {
  std::size_t at = 0;
  // The search is for two characters, a backslash and an n; the step after each replacement goes
  // past the new line break.
  while ((at = text.find("\\n", at)) != std::string::npos) {
    text.replace(at, 2, "\n");
    ++at;
  }
  return text;
}

}  // namespace BaseFrame
