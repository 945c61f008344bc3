#pragma once
#include <string>

#include "frame/util/ComponentSingleton.h"
#include "frame/localization/eTextCategory.h"

namespace BaseFrame {

// The text lookup every screen uses: a key in a category gives the current language's text,
// with escaped line breaks made real. A term the table lacks shows as its key (logged once).
class BF_Localization : public ComponentSingleton<BF_Localization> {
 public:
  // Once: loads the term table ahead of the first lookup. Later calls do nothing.
  void Init();
  bool bInit = false;

  // A package language name of Define::aLanguage ("French (France)"); an unknown one is refused.
  void SetCurrentLanguage(std::string languageName);
  const std::string& GetCurrentLanguage() const;

  std::string GetText(const std::string& key, eTextCategory category) const;
  std::string GetTextCommon(const std::string& key) const { return GetText(key, eTextCategory::Common); }
  std::string GetTextTitle(const std::string& key) const { return GetText(key, eTextCategory::Title); }
  std::string GetTextPopup(const std::string& key) const { return GetText(key, eTextCategory::Popup); }
  std::string GetTextTutorial(const std::string& key) const { return GetText(key, eTextCategory::Tutorial); }
  std::string GetTextTbl_item(const std::string& key) const { return GetText(key, eTextCategory::tbl_item); }
  std::string GetTextTbl_fishInfo(const std::string& key) const { return GetText(key, eTextCategory::tbl_fishInfo); }
  std::string GetTextTbl_quest(const std::string& key) const { return GetText(key, eTextCategory::tbl_quest); }
  std::string GetTextTbl_map(const std::string& key) const { return GetText(key, eTextCategory::tbl_map); }
  std::string GetTextShop(const std::string& key) const { return GetText(key, eTextCategory::Shop); }
  std::string GetTextAquarium(const std::string& key) const { return GetText(key, eTextCategory::Aquarium); }
  std::string GetTextSmelt(const std::string& key) const { return GetText(key, eTextCategory::Smelt); }
  std::string GetTextIngame(const std::string& key) const { return GetText(key, eTextCategory::Ingame); }
  std::string GetTextAd_Shop(const std::string& key) const { return GetText(key, eTextCategory::Ad_Shop); }
  std::string GetTextTreasure(const std::string& key) const { return GetText(key, eTextCategory::Treasure); }
  std::string GetTextMutiplay(const std::string& key) const { return GetText(key, eTextCategory::Mutiplay); }
  std::string GetTextM_Coin_Shop(const std::string& key) const { return GetText(key, eTextCategory::M_Coin_Shop); }
};

}  // namespace BaseFrame
