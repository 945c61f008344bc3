#pragma once
#include <string>

#include "data/tables/tbl_pool.h"

namespace test {

// A pool row of an interface screen, as the shipped pool table has them.
inline tbl_pool UiPoolRow(int index, const std::string& name) {
  tbl_pool row;
  row.hasValue = true;
  row.index = index;
  row.category = "Ui";
  row.path = "Prefabs/UI/";
  row.template_Name = name;
  row.parentName = "PoolRoot";
  return row;
}

}  // namespace test
