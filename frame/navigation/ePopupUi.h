#pragma once
#include <array>
#include <string_view>

namespace BaseFrame {

// Popups; the text of a value is the popup's template and history name.
enum class ePopupUi { MyInfo_Popup, Popup_Ui, Menu_Popup, Setting_Popup };

inline constexpr std::array<std::string_view, 4> kPopupUiNames = {"MyInfo_Popup", "Popup_Ui", "Menu_Popup",
                                                                  "Setting_Popup"};

constexpr std::string_view ToString(ePopupUi popup) { return kPopupUiNames.at(static_cast<std::size_t>(popup)); }

}  // namespace BaseFrame
