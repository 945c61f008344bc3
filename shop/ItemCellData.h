#pragma once
#include <cstdint>

#include "data/tables/tbl_item.h"

// One listed row of the equipment grid: a copy of the item row (index and key stay 0).
struct ItemCellData {
  int m_Index = 0;
  std::uint32_t m_dwKey = 0;
  tbl_item m_pItemTemplate;

  int Index() const { return m_Index; }
};
