/*
 * A thin front over the LocalizationPackage singleton, which keeps the current language and
 * supplies the texts. Changing the language also tells the text renderer which regional forms to
 * draw.
 */
#include "frame/localization/BF_Localization.h"

#include "engine/render/Graphics.h"
#include "frame/localization/LocalizationPackage.h"

namespace BaseFrame {

namespace {

// The glyph forms Han characters take in each interface language.
const char* HanFormsOf(const std::string& languageName) {
  // Unicode gives many Han characters one code point across these languages, so the shape has to
  // be chosen by language tag.
  if (languageName == "Japanese") return "ja";
  if (languageName == "Chinese (Simplified)") return "zh-Hans";
  if (languageName == "Chinese (Traditional)") return "zh-Hant";
  // Also the fallback for other names, such as "French (France)".
  return "ko";
}

}  // namespace

void BF_Localization::Init() {
  if (bInit) return;
  LocalizationPackage::Get();
  bInit = true;
}

void BF_Localization::SetCurrentLanguage(std::string languageName) {
  LocalizationPackage::Get().SetCurrentLanguage(languageName);
  eng::Graphics::SetTextLanguage(HanFormsOf(languageName));
}

const std::string& BF_Localization::GetCurrentLanguage() const { return LocalizationPackage::Get().CurrentLanguage(); }

std::string BF_Localization::GetText(const std::string& key, eTextCategory category) const {
  return LocalizationPackage::Text(ToString(category), key);
}

}  // namespace BaseFrame
