#pragma once
#include <cstdint>

#include "data/tables/tbl_item.h"

// One grid row of the treasure book: the treasure's item row (index and key stay 0).
struct CellData {
  int Index = 0;
  std::uint32_t m_dwKey = 0;
  tbl_item m_pItemTemplate;
};
