#pragma once
#include <array>
#include <string_view>

namespace BaseFrame {

// Screens of the older navigator; the text of a value is the screen's template name (the first
// one is spelled so in the templates). Null is no screen.
enum class eGameUi {
  Null = -1,
  Auqa_Ui,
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

inline constexpr std::array<std::string_view, 15> kGameUiNames = {
    "Null",           "Auqa_Ui",  "AquaSelect_Ui", "Base_Ui",         "FishBook_Ui",
    "InGame_Ui",      "Language_Ui", "MapSelect_Ui", "Multi_Ui",       "MultiReady_Ui",
    "MultiResult_Ui", "Shop_Ui",  "Smelting_Ui",   "TreasureBook_Ui", "Max"};

constexpr std::string_view ToString(eGameUi screen) {
  return kGameUiNames.at(static_cast<std::size_t>(static_cast<int>(screen) + 1));
}

}  // namespace BaseFrame
