#pragma once
#include <string>

#include "frame/ComponentSingleton.h"

namespace BaseFrame {

// The text lookup every screen uses. Only the current language is kept here; the term tables and
// their lookups are still to come.
class BF_Localization : public ComponentSingleton<BF_Localization> {
 public:
  void SetCurrentLanguage(std::string languageName) { _currentLanguage = std::move(languageName); }
  const std::string& GetCurrentLanguage() const { return _currentLanguage; }
  // Until the term tables come, a term shows as its key.
  std::string GetTextCommon(const std::string& key) const { return key; }
  std::string GetTextPopup(const std::string& key) const { return key; }

 private:
  std::string _currentLanguage;
};

}  // namespace BaseFrame
