/*
 * Lists one kind of shop item in a fixed set of cells and buys the item the player confirms.
 * SetGrid copies the table rows, draws them and sizes the scroll area. PrepareBuy remembers an
 * item with its cell and the next one, and after the confirmation Buy purchases it. A successful
 * purchase starts AnimatorComplete, which plays the effects on the remembered cells before
 * redrawing the grid. Item numbers are matched to cells by the cells' object names.
 */
#include "shop/EquipGrid.h"

#include <charconv>

#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Waits.h"
#include "engine/services/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/PopupUiViewController.h"
#include "model/PlayerViewModel.h"
#include "shop/ItemCell.h"
#include "shop/ShopViewController.h"

namespace {

std::shared_ptr<PlayerViewModel> Player() {
  auto& ioc = BaseFrame::BF_App::Ioc();
  return ioc.IsRegistered<PlayerViewModel>() ? ioc.GetInstance<PlayerViewModel>() : nullptr;
}

}  // namespace

const BF_Table& EquipGrid::Tables() const { return tables_ ? *tables_ : BF_Table::Instance(); }

void EquipGrid::SetGrid(int kind) {
  kind_ = kind;
  if (m_pGrid) m_pGrid->transform()->SetLocalPosition({0, 0, 0});
  m_listData.clear();
  for (const tbl_item& row : Tables().GetShopList(static_cast<std::uint8_t>(kind))) {
    m_listData.push_back(ItemCellData{0, 0, row});
  }
  if (m_listData.size() > m_cellList.size()) {
    eng::Log::Warning(eng::LogCategory::Contents, "The shop lists " + std::to_string(m_listData.size()) +
                                                      " items of kind " + std::to_string(kind) + " but has " +
                                                      std::to_string(m_cellList.size()) + " cells; the rest stay unlisted");
  }
  // The order matters: the scroll height is worked out from the cells left active, so the surplus
  // ones have to be hidden first.
  UpdateAllCellData();
  SetScrollHeightSize();
}

void EquipGrid::UpdateAllCellData() {
  for (std::size_t i = 0; i < m_cellList.size(); ++i) {
    ItemCell* cell = m_cellList[i].get();
    if (!cell) continue;
    // A cell past the list would keep the last kind's item, still buyable from here.
    if (i >= m_listData.size()) {
      cell->gameObject()->SetActive(false);
      continue;
    }
    cell->UpdateData(m_listData[i]);
  }
}

int EquipGrid::ShownCells() const {
  int shown = 0;
  for (const auto& cell : m_cellList) {
    if (cell && cell->gameObject()->activeSelf()) ++shown;
  }
  return shown;
}

void EquipGrid::SetScrollHeightSize() {
  if (!_scrollRect || !_scrollRect->content || !m_pGrid) return;
  eng::RectTransform* content = _scrollRect->content.get();
  const eng::GridLayoutGroup& grid = *m_pGrid;
  // A column count of 0 must not reach the division below.
  const int columns = std::max(1, grid.constraintCount);
  const float rows = static_cast<float>((ShownCells() + 1) / columns);
  content->sizeDelta.y = (grid.cellSize.y + grid.spacing.y) * rows + grid.padding.top + grid.padding.bottom;
}

void EquipGrid::OpenConfirmation(ItemCell& cell) {
  PopupUiViewController* popup = BaseFrame::BF_PopupManager::SpawnCommonPopup();
  if (!popup) return;
  // The action runs later than this call, so it holds a Ref and tests it before use. This default
  // serves a grid without a shop page.
  std::function<void()> ok = [grid = eng::Ref<EquipGrid>(this)] {
    if (grid) grid->OnConfirmOk();
  };
  // Inside the shop page its shared OK buys, by the panel in front.
  if (ShopViewController* shop = HostingShop()) ok = [shop = eng::Ref<ShopViewController>(shop)] {
    if (shop) shop->popup_ok_btnAction();
  };
  popup->OnUIItemEventResult(cell.gameObject(), std::move(ok));
}

ShopViewController* EquipGrid::HostingShop() const { return m_pShop.get(); }

void EquipGrid::Start() {
  if (ShopViewController* shop = HostingShop()) {
    // A banner or red dot already set on the grid is kept; the page only fills the gaps.
    if (!m_pBigSale) m_pBigSale = shop->m_pBigSale;
    if (!m_pRodRedBean) m_pRodRedBean = shop->m_pRodRedBean;
  }
}

void EquipGrid::PrepareBuy(ItemCell& clicked) {
  const std::string& name = clicked.gameObject()->name();
  std::uint16_t id = 0;
  // The cell's name is read as its item number: "12" gives item 12 and, further down, the cell
  // named "13" as the next one. Text that does not start with a digit, or a number above 65535,
  // logs an error and leaves item 0.
  if (std::from_chars(name.data(), name.data() + name.size(), id).ec != std::errc{}) {
    eng::Log::Error(eng::LogCategory::Contents, "An equipment cell named '" + name + "' names no item");
    id = 0;
  }
  m_wItemID = id;
  // Inside the shop, OK goes through the page and not through OnConfirmOk, so the page needs the
  // same number.
  if (ShopViewController* shop = HostingShop()) shop->m_wItemID = id;
  SelectItemAni = &clicked;
  NextItemAni = CellNamed(id + 1);
}

ItemCell* EquipGrid::CellNamed(int itemId) const {
  const std::string name = std::to_string(itemId);
  for (const auto& cell : m_cellList) {
    // Hidden cells are passed over because they may still carry the name of an item from the kind
    // shown before.
    if (cell && cell->gameObject()->activeSelf() && cell->gameObject()->name() == name) return cell.get();
  }
  return nullptr;
}

void EquipGrid::OnConfirmOk() {
  BaseFrame::FlowNavigationHelper::BackKey();  // closes the confirmation
  Buy();
}

// Only the number changes here; the effect plays on the cells PrepareBuy last remembered.
void EquipGrid::BuyItem(std::uint16_t itemId) {
  m_wItemID = itemId;
  Buy();
}

EquipPurchase::Result EquipGrid::Buy() {
  const std::shared_ptr<PlayerViewModel> player = Player();
  if (!player) {
    eng::Log::Error(eng::LogCategory::Contents, "The shop has no player; nothing is bought");
    return EquipPurchase::Result::UnknownItem;
  }
  const tbl_item row = Tables().GetTblItem(m_wItemID);
  const EquipPurchase::Result result = EquipPurchase::Buy(*player, row);
  if (result == EquipPurchase::Result::NoMoney) BaseFrame::BF_PopupManager::OpenNoMoneyPopup();
  if (result != EquipPurchase::Result::Bought) return result;
  if (player->GetEquipRod() == EquipPurchase::kLastRod && m_pRodRedBean) m_pRodRedBean->SetActive(false);
  StartRoutine(AnimatorComplete());
  return result;
}

// Takes half a second, or a whole one when there is a next cell to animate. The next and the
// bought cell are looked up after the waits and tested, since the grid may have changed meanwhile.
eng::Routine EquipGrid::AnimatorComplete() {
  if (ItemCell* selected = SelectItemAni.get()) selected->StartRoutine(selected->PlayClickEffect());
  co_await eng::WaitForSeconds(0.5f);
  if (ItemCell* next = NextItemAni.get()) {
    next->StartRoutine(next->PlayChangeEffect());
    co_await eng::WaitForSeconds(0.5f);
  }
  if (const auto player = Player()) player->LoadStats();
  if (ItemCell* bought = CellNamed(m_wItemID); bought && bought->m_pSold) bought->m_pSold->SetActive(true);
  UpdateAllCellData();
}
