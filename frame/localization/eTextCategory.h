#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace BaseFrame {

// Categories of the text lookup; a value's text is the first part of the term name
// ("Popup" + "/" + "Popup_9"), Null takes the key as the whole term name.
enum class eTextCategory {
  Null,
  Common,
  Title,
  Popup,
  Tutorial,
  tbl_item,
  tbl_fishInfo,
  tbl_quest,
  tbl_map,
  Shop,
  Aquarium,
  Smelt,
  Ingame,
  Ad_Shop,
  Treasure,
  Mutiplay,  // spelt so in the term names
  M_Coin_Shop,
};

inline constexpr std::array<std::string_view, 17> kTextCategoryNames = {
    "Null",     "Common", "Title",    "Popup", "Tutorial", "tbl_item", "tbl_fishInfo", "tbl_quest",  "tbl_map",
    "Shop",     "Aquarium", "Smelt", "Ingame", "Ad_Shop", "Treasure", "Mutiplay",     "M_Coin_Shop"};

constexpr std::string_view ToString(eTextCategory category) {
  return kTextCategoryNames.at(static_cast<std::size_t>(category));
}

}  // namespace BaseFrame
