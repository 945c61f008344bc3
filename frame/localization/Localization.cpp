/*
 * Static front to the shared LocalizationPackage, so a language set here also counts for that
 * package's other readers.
 */
#include "frame/localization/Localization.h"

#include "frame/localization/LocalizationPackage.h"

namespace BaseFrame {

void Localization::SetCurrentLanguage(const std::string& languageName) {
  LocalizationPackage::Get().SetCurrentLanguage(languageName);
}

const std::string& Localization::GetCurrentLanguage() { return LocalizationPackage::Get().CurrentLanguage(); }

std::string Localization::GetText(const std::string& key, TextCategory category) {
  // The enum value is the index into kTextCategoryNames, so both must keep the same order.
  return LocalizationPackage::Text(kTextCategoryNames.at(static_cast<std::size_t>(category)), key);
}

}  // namespace BaseFrame
