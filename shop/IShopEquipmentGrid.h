#pragma once
#include <cstdint>

// The equipment grid that fills the shop's grid panel (`ShopViewController::m_pPanel`): one kind's
// chain of items, its cells and the upgrade purchase. The shop's template builds it through the
// builder installed with `ShopPageLayout::InstallEquipmentGrid`; without one the panel stays empty.
class IShopEquipmentGrid {
 public:
  virtual ~IShopEquipmentGrid() = default;

  // Sizes the scroll content; the page's show calls it before any panel opens.
  virtual void SetScrollHeightSize() = 0;
  // Fills the grid with one kind's chain: 1 rod, 2 reel, 3 lure, 4 line.
  virtual void SetGrid(int kind) = 0;
  virtual void UpdateAllCellData() = 0;
  // The OK of the equipment confirmation: buys the item the confirmation stored in the page
  // (`m_wItemID`) at the price it showed.
  virtual void BuyItem(std::uint16_t itemId) = 0;
};
