/*
 * Turns a smelting option's type number, value and item section into the strings the page shows.
 * SlotLabel and OptionText share Label and Unit for the name and the sign, and add the number
 * through NumberText; fixed words come from localization and the popup's range from BF_Table. A
 * nullopt result tells the caller to leave its label alone, unlike an empty string, which would
 * blank it.
 */
#include "shop/SmeltingTexts.h"

#include "data/tables/BF_Table.h"
#include "frame/localization/BF_Localization.h"
#include "model/NumberText.h"

using BaseFrame::BF_Localization;

namespace {

std::string Smelt(const std::string& key) { return BF_Localization::Instance().GetTextSmelt(key); }
std::string Value(float value) { return NumberText::General(value); }

}  // namespace

std::string SmeltingTexts::Label(int type) {
  static const char* const kKeys[] = {"Common_Title_Attack_M",        "Common_Title_Rolling_Reel_Speed_M",
                                      "Common_Title_Striking_Damage_M", "Common_Title_Fishing_Line_M",
                                      "Common_Title_Block_Escaping_Fish_M", "Common_Title_Striking_Time_M"};
  // Types count from 1 and the array from 0, so type 6 reads kKeys[5]. Types 7 and 8 get an empty
  // string, so callers supply their names.
  if (type < 1 || type > 6) return std::string();
  return BF_Localization::Instance().GetTextCommon(kKeys[type - 1]);
}

std::string SmeltingTexts::Unit(int type) {
  if (type == 4) return "m";
  // Type 4 has already returned, so this covers 2, 3 and 5 to 8; type 1 ends with no unit.
  if (type >= 2 && type <= 8) return "%";
  return std::string();
}

std::optional<std::string> SmeltingTexts::SlotLabel(int type, float value) {
  if (type == 0) return Smelt("Smelt_Smelting_Possible");
  if (type >= 1 && type <= 6) return Label(type) + " +" + Value(value) + Unit(type);
  if (type == 7) return "Xp +" + Value(value) + "%";
  if (type == 8) return "Coin +" + Value(value) + "%";
  return std::nullopt;
}

std::optional<std::string> SmeltingTexts::OptionText(int type, float value, int section, const BF_Table& tables) {
  if (type == 0) return Smelt("Smelt_Smelting_Possible");
  if (type < 0 || type > 8) return std::nullopt;
  // The range check has to come first: a negative type would wrap to a large number in this cast.
  const auto wType = static_cast<std::uint16_t>(type);
  // The lowest band gives the minimum and the band three rows up the maximum: section 5 reads
  // m_wMin of 5 and m_wMax of 8.
  const float min = tables.GetTemplate(wType, static_cast<std::uint16_t>(section)).m_wMin;
  const float max = tables.GetTemplate(wType, static_cast<std::uint16_t>(section + 3)).m_wMax;
  const std::string unit = Unit(type);
  const std::string name = type == 7 ? "XP" : type == 8 ? "Coin" : Label(type);
  return name + " +" + Value(value) + unit + "\n" + Smelt("Smelt_Min") + Value(min) + " ~ " + Value(max) + unit +
         Smelt("Smelt_Max");
}
