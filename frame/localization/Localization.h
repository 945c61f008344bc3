#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace BaseFrame {

// The older static text lookup, with its own shorter category list; the older settings page and
// the item-name query use it. It reads the same package as BF_Localization.
class Localization {
 public:
  // tbl_item is 4 here and 5 in eTextCategory: only the category's text reaches the term name.
  enum class TextCategory { Null, Common, Title, Popup, tbl_item, tbl_fishInfo, tbl_stage };
  static constexpr std::array<std::string_view, 7> kTextCategoryNames = {
      "Null", "Common", "Title", "Popup", "tbl_item", "tbl_fishInfo", "tbl_stage"};

  static void SetCurrentLanguage(const std::string& languageName);
  static const std::string& GetCurrentLanguage();
  static std::string GetText(const std::string& key, TextCategory category);
  static std::string GetTextCommon(const std::string& key) { return GetText(key, TextCategory::Common); }
  static std::string GetTextTitle(const std::string& key) { return GetText(key, TextCategory::Title); }
  static std::string GetTextPopup(const std::string& key) { return GetText(key, TextCategory::Popup); }
};

}  // namespace BaseFrame
