#pragma once
#include <cstdint>

#include "data/tables/tbl_fishBook.h"

// One grid row of the fish book: the fish-book row it draws (index and key stay 0).
struct FishBookCellData {
  int Index = 0;
  std::uint32_t m_dwKey = 0;
  tbl_fishBook m_pFishBook;
};
