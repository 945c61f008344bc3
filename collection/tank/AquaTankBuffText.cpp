/*
 * Builds a tank's stat lines from its tbl_aquarium row and the four total strings from the model's
 * buff array. The row helpers join a localised title with a value, Of picks which of them a tank
 * shows, and both Of and Totals send lengths through Line, which keeps the unit rule in one place.
 */
#include "collection/tank/AquaTankBuffText.h"

#include "data/tables/tbl_aquarium.h"
#include "frame/localization/BF_Localization.h"

namespace {

std::string Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }

std::string Attack(const tbl_aquarium& row) { return Common("Common_Title_Attack_M") + " " + std::to_string(row.wData_Atk); }
std::string Striking(const tbl_aquarium& row) {
  return Common("Common_Title_Striking_Damage_M") + " " + std::to_string(row.wData_StkDmg) + "%";
}
std::string Reel(const tbl_aquarium& row) {
  return Common("Common_Title_Rolling_Reel_Speed_M") + " " + std::to_string(row.wData_RealSpeed) + "%";
}
std::string LineOf(const tbl_aquarium& row, bool us) {
  return Common("Common_Title_Fishing_Line_M") + " " + AquaTankBuffText::Line(row.wData_Line, us);
}

}  // namespace

std::string AquaTankBuffText::Line(int metres, bool usUnit) {
  if (!usUnit) return std::to_string(metres) + "m";
  // The cast drops the fraction: 50 m is 54.68 yards and shows as "54yd".
  return std::to_string(static_cast<int>(static_cast<float>(metres) * kYardsPerMetre)) + "yd";
}

std::string AquaTankBuffText::Of(int tank, const tbl_aquarium& row, bool usUnit) {
  switch (tank) {
    case 1: return Striking(row);
    case 2: return Attack(row) + "\n" + Striking(row);
    case 3: return Attack(row) + "\n" + LineOf(row, usUnit);
    case 4: return Reel(row) + "\n" + LineOf(row, usUnit);
    case 5: return Attack(row) + "\n" + Striking(row) + "\n" + LineOf(row, usUnit);
    case 6: return Attack(row) + "\n" + Reel(row) + "\n" + LineOf(row, usUnit);
    default: return "";
  }
}

// For example {5, 10, 20, 50} in metres gives "+5", "+20%", "+10%" and "+50m".
std::array<std::string, 4> AquaTankBuffText::Totals(const std::array<std::uint16_t, 4>& buff, bool usUnit) {
  // The model keeps attack, reel speed, striking damage, line; the labels read attack, striking,
  // reel speed, line.
  return {"+" + std::to_string(buff[0]), "+" + std::to_string(buff[2]) + "%", "+" + std::to_string(buff[1]) + "%",
          "+" + Line(buff[3], usUnit)};
}
