#pragma once
#include <array>
#include <string_view>

namespace BaseFrame {

// Pages; the text of a value is the page's template and history name. Null is no page.
enum class ePageUi {
  Null = -1,
  Aqua_Ui,
  AquaSelect_Ui,
  Base_Ui,
  FishBook_Ui,
  InGame_Ui,
  Language_Ui,
  MapSelect_Ui,
  Multi_Ui,
  MultiReady_Ui,
  MultiResult_Ui,
  Shop_Ui,
  Smelting_Ui,
  TreasureBook_Ui,
  Max
};

inline constexpr std::array<std::string_view, 15> kPageUiNames = {
    "Null",          "Aqua_Ui",        "AquaSelect_Ui", "Base_Ui", "FishBook_Ui",
    "InGame_Ui",     "Language_Ui",    "MapSelect_Ui",  "Multi_Ui", "MultiReady_Ui",
    "MultiResult_Ui", "Shop_Ui",       "Smelting_Ui",   "TreasureBook_Ui", "Max"};

constexpr std::string_view ToString(ePageUi page) { return kPageUiNames.at(static_cast<std::size_t>(static_cast<int>(page) + 1)); }

}  // namespace BaseFrame
