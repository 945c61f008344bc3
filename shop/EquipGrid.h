#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "shop/IShopEquipmentGrid.h"
#include "shop/EquipPurchase.h"
#include "shop/ItemCellData.h"

namespace eng {
class GameObject;
class GridLayoutGroup;
class ScrollRect;
}  // namespace eng
class BF_Table;
class ItemCell;
class ShopViewController;

// The shop's equipment panel: one kind's chain of items in a scrolling grid, the purchase of the
// next item and its effect. The shop page hosts it (EquipGridLayout builds it under the page).
class EquipGrid : public eng::Behaviour, public IShopEquipmentGrid {
 public:
  // Fills the grid with the shop list of kind 1 rod, 2 reel, 3 lure or 4 line.
  void SetGrid(int kind) override;
  // Draws every listed row into its cell and hides the cells past the list.
  void UpdateAllCellData() override;
  // Sizes the scroll content to the rows of cells shown.
  void SetScrollHeightSize() override;
  // The shop's shared OK: buys `itemId`, the item the confirmation showed.
  void BuyItem(std::uint16_t itemId) override;
  // Opens the equipment confirmation for a buyable cell.
  void OpenConfirmation(ItemCell& cell);
  // What the confirmation remembers: the item, its cell and the next item's cell (or none).
  void PrepareBuy(ItemCell& clicked);
  // The confirmation's OK without a shop page: closes it and buys the remembered item.
  void OnConfirmOk();
  // The purchase of the remembered item; starts the purchase effect when bought.
  EquipPurchase::Result Buy();
  eng::Routine AnimatorComplete();
  // The cell showing item `itemId`, or null.
  ItemCell* CellNamed(int itemId) const;
  // Tables other than the shipped ones (tests).
  void UseTables(const BF_Table* tables) { tables_ = tables; }

  int kind() const { return kind_; }

  eng::Ref<eng::GameObject> m_pPanel;
  eng::Ref<eng::ScrollRect> _scrollRect;
  eng::Ref<eng::GridLayoutGroup> m_pGrid;
  std::vector<eng::Ref<ItemCell>> m_cellList;  // in grid order
  std::vector<ItemCellData> m_listData;
  std::uint16_t m_wItemID = 0;
  eng::Ref<ItemCell> SelectItemAni;
  eng::Ref<ItemCell> NextItemAni;
  eng::Ref<eng::GameObject> m_pBigSale;
  eng::Ref<eng::GameObject> m_pRodRedBean;
  eng::Ref<ShopViewController> m_pShop;  // the page hosting the grid, if any

 protected:
  // The shop page's banner and red dot, built after its grid panel.
  void Start() override;

 private:
  const BF_Table& Tables() const;
  // The shop page whose panel holds this grid, if any.
  ShopViewController* HostingShop() const;
  int ShownCells() const;

  const BF_Table* tables_ = nullptr;
  int kind_ = 1;
};
