/*
 * Hands language changes and text lookups on to the LocalizationPackage, which holds the current
 * language; Init reaches for the package once and then remembers that it did.
 */
#include "frame/BF_Localization.h"

#include "frame/LocalizationPackage.h"

namespace BaseFrame {

void BF_Localization::Init() {
  if (bInit) return;
  LocalizationPackage::Get();
  bInit = true;
}

void BF_Localization::SetCurrentLanguage(std::string languageName) {
  LocalizationPackage::Get().SetCurrentLanguage(languageName);
}

const std::string& BF_Localization::GetCurrentLanguage() const { return LocalizationPackage::Get().CurrentLanguage(); }

std::string BF_Localization::GetText(const std::string& key, eTextCategory category) const {
  // The category goes over as its text, next to the key.
  return LocalizationPackage::Text(ToString(category), key);
}

}  // namespace BaseFrame
