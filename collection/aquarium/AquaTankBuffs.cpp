/*
 * Turns the set of owned tanks into four buff values, each a sum of one aquarium column over fixed
 * rows. The checks run from tank 1 up and assign rather than add, so their order decides the
 * result: the highest owned tank that sets a buff wins. Entry 0 of the owned array is not read.
 */
#include "collection/aquarium/AquaTankBuffs.h"

#include <initializer_list>

#include "data/tables/BF_Table.h"
#include "model/Narrow.h"

namespace {

// The sum of one buff column over the given rows.
template <class Column>
std::uint16_t Sum(const BF_Table& tables, std::initializer_list<int> rows, Column column) {
  // Added up as int and narrowed once, after the last row.
  int sum = 0;
  for (int row : rows) sum += tables.GetTblAquarium(row).*column;
  return Narrow::Low16(sum);
}

}  // namespace

std::array<std::uint16_t, 4> AquaTankBuffs::Of(const BF_Table& tables, const std::array<bool, 7>& owned) {
  std::array<std::uint16_t, 4> buff{};
  const auto atk = &tbl_aquarium::wData_Atk;
  const auto reel = &tbl_aquarium::wData_RealSpeed;
  const auto strike = &tbl_aquarium::wData_StkDmg;
  const auto line = &tbl_aquarium::wData_Line;
  if (owned[1]) {
    buff[StrikingDamage] = Sum(tables, {2}, strike);
  }
  if (owned[2]) {
    buff[Attack] = Sum(tables, {3}, atk);
    buff[StrikingDamage] = Sum(tables, {2, 3}, strike);
  }
  if (owned[3]) {
    buff[Attack] = Sum(tables, {3, 4}, atk);
    buff[Line] = Sum(tables, {4}, line);
  }
  if (owned[4]) {
    buff[ReelSpeed] = Sum(tables, {5}, reel);
    buff[Line] = Sum(tables, {4, 5}, line);
  }
  if (owned[5]) {
    buff[Attack] = Sum(tables, {3, 4, 6}, atk);
    buff[StrikingDamage] = Sum(tables, {2, 3, 6}, strike);
    buff[Line] = Sum(tables, {4, 5, 6}, line);
  }
  // With all six owned, striking damage still comes from tank 5, rows 2, 3 and 6.
  if (owned[6]) {
    buff[Attack] = Sum(tables, {3, 4, 6, 7}, atk);
    buff[ReelSpeed] = Sum(tables, {5, 7}, reel);
    buff[Line] = Sum(tables, {4, 5, 6, 7}, line);
  }
  return buff;
}
