/*
 * Plays the equipment grid over the item tables: which cell can be bought, what a purchase
 * changes, when it is refused and what the labels read. The grid tests equip items on the player
 * first, then call Grid, which builds and fills the grid; Cell and BuyThrough work on that grid,
 * so they come after it. Clicking the buyable cell opens the common popup, read through Front, and
 * its OK carries out the purchase. No language is chosen here, so texts appear as their
 * localization keys, such as Popup_1.
 */
#include <optional>
#include <string>
#include <vector>

#include "GearFixture.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/PopupUiViewController.h"
#include "model/NumberText.h"
#include "model/PlayerViewModel.h"
#include "shop/EquipGrid.h"
#include "shop/EquipGridLayout.h"
#include "shop/EquipPurchase.h"
#include "shop/ItemCell.h"

namespace {

class EquipGridTest : public GearFixture {
 protected:
  // Builds the grid on the first call and refills that same grid on later ones, so a second kind
  // reuses the cells of the first.
  EquipGrid& Grid(int kind) {
    if (!grid_) grid_ = EquipGridLayout::Build(canvas->transform(), {0, -60}, {680, 1000});
    grid_->SetGrid(kind);
    h.StepFrames(1);
    return *grid_;
  }
  // Needs an earlier Grid call, since grid_ is null until then. The throw makes a missing cell
  // fail the test with the item's id rather than through a null pointer.
  ItemCell& Cell(int itemId) {
    ItemCell* cell = grid_->CellNamed(itemId);
    if (!cell) throw std::logic_error("no cell shows item " + std::to_string(itemId));
    return *cell;
  }
  // Clicks the cell and answers OK on the confirmation, then lets the purchase effect run.
  void BuyThrough(int itemId) {
    Cell(itemId).OnClick();
    // This ASSERT returns from the helper only; the calling test runs on, so it has to check the
    // outcome itself.
    ASSERT_NE(Front(), nullptr);
    Front()->OnOkButton();
    h.StepSeconds(1.5f);
  }
  static const tbl_item& Row(int id) {
    static std::vector<tbl_item> rows;
    rows.push_back(BF_Table::Instance().GetTblItem(id));
    return rows.back();
  }

  EquipGrid* grid_ = nullptr;
};

// Rod ids run from 1000 to 1032 and the number on a cell is the id less 1000. With 1005 equipped,
// the five rods below it are Sold, 1006 is Buyable and the 26 above that are Locked.
TEST_F(EquipGridTest, OnlyTheItemAfterTheEquippedOneIsBuyable) {
  Player().SetEquipRod(1005);
  EquipGrid& grid = Grid(1);
  ASSERT_EQ(grid.m_listData.size(), 33u);
  for (int id = 1000; id <= 1032; ++id) {
    const ItemCell& cell = Cell(id);
    const ItemCell::State expected = id < 1005    ? ItemCell::State::Sold
                                     : id == 1005 ? ItemCell::State::Equipped
                                     : id == 1006 ? ItemCell::State::Buyable
                                                  : ItemCell::State::Locked;
    EXPECT_EQ(cell.state(), expected) << id;
    EXPECT_EQ(cell.m_pSold->activeSelf(), expected == ItemCell::State::Sold) << id;
    EXPECT_EQ(cell.m_pEquip->activeSelf(), expected == ItemCell::State::Equipped) << id;
    EXPECT_EQ(cell.m_pLock->activeSelf(), expected == ItemCell::State::Locked) << id;
    // Locked items still show what they will cost; Sold and Equipped ones hide the price.
    const bool priced = expected == ItemCell::State::Buyable || expected == ItemCell::State::Locked;
    EXPECT_EQ(cell.m_pUILabelPrice->gameObject()->activeSelf(), priced) << id;
    EXPECT_EQ(cell.m_pUILabelNumber->text, std::to_string(id - 1000)) << id;
  }
  EXPECT_EQ(Cell(1005).m_pCellImage->color, eng::Color::Rgb(0x2fc7ff));
  EXPECT_EQ(Cell(1004).m_pCellImage->color, eng::Color::Rgb(0x137ca3));
  EXPECT_EQ(Cell(1006).m_pUILabelPrice->text, "2,000");
  EXPECT_EQ(Cell(1006).m_pUILabelDesc->text, "Common_Title_ATK_L 114");
  // One sold, the equipped and two locked items: a click on them opens no confirmation.
  for (int id : {1004, 1005, 1007, 1020}) {
    Cell(id).OnClick();
    EXPECT_EQ(Front(), nullptr) << id;
  }
  Cell(1006).OnClick();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->_itemCard.price, "2,000");
  EXPECT_EQ(Front()->_noticeTxt, "Popup_1");
  // The click records the chosen item and two cells: the one being bought and the one that follows
  // it.
  EXPECT_EQ(grid.m_wItemID, 1006);
  EXPECT_EQ(grid.SelectItemAni.get(), &Cell(1006));
  EXPECT_EQ(grid.NextItemAni.get(), &Cell(1007));
}

TEST_F(EquipGridTest, AShorterListHidesTheCellsPastItsEnd) {
  // Reels stop at level 10 in these tables: the rod cells 11 to 32 must not stay behind.
  BF_Table tables([](const std::string& name) -> std::optional<std::string> {
    // Only tbl_item is cut down; every other table, and a missing one, is handed on as loaded.
    std::optional<std::string> text = eng::Resources::LoadText(name);
    if (!text || name.find("tbl_item") == std::string::npos) return text;
    std::string kept;
    std::size_t start = 0;
    while (start < text->size()) {
      // For a last line without a newline, find returns npos and min brings the end back to the
      // text's size.
      const std::size_t end = std::min(text->find('\n', start), text->size());
      const std::string line = text->substr(start, end - start);
      // A line that does not start with a number reads as 0 and is kept. Ids 2011 to 2999 are
      // dropped, which leaves the 11 reels 2000 to 2010.
      const int id = std::atoi(line.c_str());
      if (!(id > 2010 && id < 3000)) kept += line + "\n";
      start = end + 1;
    }
    return kept;
  });
  tables.Init();
  Player().SetEquipRod(1020);
  Grid(1);
  grid_->UseTables(&tables);
  // The 33 rods go in first, so that the 11 reels leave 22 cells over.
  grid_->SetGrid(1);
  grid_->SetGrid(2);
  h.StepFrames(1);
  ASSERT_EQ(grid_->m_listData.size(), 11u);
  int shown = 0;
  // Leftover cells remain in m_cellList but inactive, so only the active ones are counted.
  for (const auto& cell : grid_->m_cellList) {
    if (!cell->gameObject()->activeSelf()) continue;
    ++shown;
    EXPECT_EQ(EquipPurchase::KindOf(cell->m_pItemTemplate.index), 2) << cell->gameObject()->name();
  }
  EXPECT_EQ(shown, 11);
  EXPECT_EQ(grid_->CellNamed(1021), nullptr);
  const float rows = (11 + 1) / EquipGridLayout::kColumns;
  const auto* content = grid_->_scrollRect->content.get();
  // Each row takes 272 + 22 = 294 units of height, and 32 is added once for the whole list.
  EXPECT_FLOAT_EQ(content->sizeDelta.y, rows * (272 + 22) + 32);
}

TEST_F(EquipGridTest, BuyingTheNextRodEquipsItChargesItsPriceAndRaisesTheStats) {
  Player().SetEquipRod(1005);
  Player().LoadStats();
  // Adding the difference brings the purse to exactly 5000 whatever it held before; the price of
  // 2,000 then leaves 3000.
  Player().AddCoin(5000 - Player().GetCoin());
  Grid(1);
  BuyThrough(1006);
  EXPECT_EQ(Player().GetEquipRod(), 1006);
  EXPECT_EQ(Player().GetCoin(), 3000);
  EXPECT_EQ(Player().GetRodDamage(), static_cast<float>(Row(1006).wData1));
  EXPECT_EQ(Player().LoadRod(), 1006);  // stored
  EXPECT_EQ(Cell(1006).state(), ItemCell::State::Equipped);
  EXPECT_EQ(Cell(1007).state(), ItemCell::State::Buyable);
  EXPECT_EQ(Cell(1005).state(), ItemCell::State::Sold);
}

// A purchase marks its own kind when the level bought is a multiple of five: 1009 leads to 1010,
// level 10, and marks the rod, while 1010 leads to 1011 and marks nothing.
TEST_F(EquipGridTest, EveryFifthLevelMarksTheKindForSmelting) {
  struct Case {
    int kind, equipped;
    bool marked;
  };
  const std::vector<Case> cases = {{1, 1009, true}, {1, 1010, false}, {2, 2014, true}, {3, 3004, true},
                                   {4, 4000, false}};
  for (const Case& c : cases) {
    // Marks left by the previous case would spoil this one, so they are cleared, and all four
    // kinds return to level 0 before the case's own kind is raised.
    Player().PlayerBundle->SmeltingGroup = SmeltingGroupBundle();
    Player().SetEquipRod(1000);
    Player().SetEquipReel(2000);
    Player().SetEquipLure(3000);
    Player().SetEquipLine(4000);
    switch (c.kind) {
      case 1: Player().SetEquipRod(c.equipped); break;
      case 2: Player().SetEquipReel(c.equipped); break;
      case 3: Player().SetEquipLure(c.equipped); break;
      default: Player().SetEquipLine(c.equipped); break;
    }
    Player().AddCoin(1000000);
    ASSERT_EQ(EquipPurchase::Buy(Player(), Row(c.equipped + 1)), EquipPurchase::Result::Bought) << c.equipped;
    const SmeltingGroupBundle& s = Player().PlayerBundle->SmeltingGroup;
    // Listed in the order of the kinds, so kind k is found at index k - 1.
    const bool marks[] = {s.m_flagUpgradeRod, s.m_flagUpgradeReel, s.m_flagUpgradeLure, s.m_flagUpgradeLine};
    for (int kind = 1; kind <= 4; ++kind)
      EXPECT_EQ(marks[kind - 1], c.marked && kind == c.kind) << c.equipped + 1 << " kind " << kind;
  }
}

// 1032 is the last rod. Buying 1031 leaves the rod's flag set; buying 1032 clears the rod and shop
// flags and hides the dot.
TEST_F(EquipGridTest, TheLastRodEndsTheRodRedDotsAndPlaysNoChangeEffect) {
  Player().SetEquipRod(1030);
  Player().AddCoin(1000000);
  auto& info = Player().PlayerBundle->PlayerInfoGroup;
  EquipGrid& grid = Grid(1);
  grid.m_pRodRedBean = eng::GameObject::CreateUI("RodRedBean", canvas->transform());
  info.m_flagRodRedBean = info.m_flagShopRedBean = true;
  BuyThrough(1031);
  EXPECT_TRUE(info.m_flagRodRedBean);  // left to the player model
  EXPECT_TRUE(grid.m_pRodRedBean->activeSelf());
  // BuyThrough would not do here: NextItemAni has to be read between the click and the OK. It is
  // null because no rod follows 1032.
  Cell(1032).OnClick();
  EXPECT_EQ(grid.NextItemAni.get(), nullptr);
  Front()->OnOkButton();
  h.StepSeconds(1.5f);
  EXPECT_EQ(Player().GetEquipRod(), 1032);
  EXPECT_FALSE(info.m_flagRodRedBean);
  EXPECT_FALSE(info.m_flagShopRedBean);
  EXPECT_FALSE(grid.m_pRodRedBean->activeSelf());
}

TEST_F(EquipGridTest, TooFewCoinsOpenTheNoMoneyQuestionAndChangeNothing) {
  Player().SetEquipRod(1005);
  // One coin less than the price of 2,000.
  Player().AddCoin(1999 - Player().GetCoin());
  Grid(1);
  BuyThrough(1006);
  ASSERT_NE(Front(), nullptr);
  // The popup in front is now the question, no longer the confirmation with its Popup_1 text.
  EXPECT_EQ(Front()->_noticeTxt, "Popup_3");
  EXPECT_EQ(Player().GetEquipRod(), 1005);
  EXPECT_EQ(Player().GetCoin(), 1999);
}

// In the big sale every kind is sold at a fifth: the cell, the confirmation, the coin test and the
// charge all use that one price.
TEST_F(EquipGridTest, TheSalePriceIsShownTestedAndCharged) {
  Player().PlayerBundle->GameInfo.isBigSale = true;
  struct Case {
    int kind, equipped;
  };
  for (const Case& c : {Case{1, 1020}, Case{2, 2005}}) {
    // A popup still open from the previous kind would be the one Front returns.
    CloseAll();
    if (c.kind == 1) Player().SetEquipRod(c.equipped);
    if (c.kind == 2) Player().SetEquipReel(c.equipped);
    const tbl_item& next = Row(c.equipped + 1);
    const int sale = static_cast<int>(static_cast<float>(next.nPrice_Cost) * 0.2f);
    // A price of 0 would stay 0 in the sale, and the checks below could not tell the two prices
    // apart.
    ASSERT_LT(sale, next.nPrice_Cost);
    Grid(c.kind);
    EXPECT_EQ(Cell(next.index).m_pUILabelPrice->text, NumberText::N0(sale)) << next.index;
    // One coin short of the sale price must be refused. The single coin added further down makes
    // the purse exact, so the purchase leaves 0.
    Player().AddCoin(sale - 1 - Player().GetCoin());
    BuyThrough(next.index);
    EXPECT_EQ(Front()->_noticeTxt, "Popup_3") << next.index;
    EXPECT_EQ(EquipPurchase::EquippedOf(Player(), c.kind), c.equipped);
    CloseAll();
    Player().AddCoin(1);
    Cell(next.index).OnClick();
    EXPECT_EQ(Front()->_itemCard.price, NumberText::N0(sale)) << next.index;
    Front()->OnOkButton();
    // No time is stepped after the OK: the item is equipped and paid for within that call, before
    // the purchase effect has run.
    EXPECT_EQ(EquipPurchase::EquippedOf(Player(), c.kind), next.index);
    EXPECT_EQ(Player().GetCoin(), 0) << next.index;
  }
}

// The OK judges the purchase afresh. 1006 was next when the popup opened but is already equipped
// when it is answered, so neither the rod nor the coins change.
TEST_F(EquipGridTest, AConfirmationLeftOpenBuysNothingOnceItsItemIsNoLongerNext) {
  Player().SetEquipRod(1005);
  Player().AddCoin(1000000);
  Grid(1);
  Cell(1006).OnClick();
  Player().SetEquipRod(1006);  // bought meanwhile
  const int coins = Player().GetCoin();
  Front()->OnOkButton();
  EXPECT_EQ(Player().GetEquipRod(), 1006);
  EXPECT_EQ(Player().GetCoin(), coins);
}

// The item's type decides the text. For a line, 100 metres are about 109.4 yards, shown as the
// whole number 109. Type 5 yields an empty text.
TEST_F(EquipGridTest, TheLineShowsMetresOrYards) {
  tbl_item line;
  line.type = 4;
  line.wData4 = 100;
  EXPECT_EQ(ItemCell::StatLine(line, false), "100m");
  EXPECT_EQ(ItemCell::StatLine(line, true), "109yd");
  tbl_item reel;
  reel.type = 2;
  reel.wData2 = 12.5f;
  EXPECT_EQ(ItemCell::StatLine(reel, false), "Common_Title_Rolling_Reel_Speed_M 12.5%");
  tbl_item boat;
  boat.type = 5;
  EXPECT_EQ(ItemCell::StatLine(boat, false), "");
}

}  // namespace

namespace {

// A fifth of 12345 is 2469 with nothing left over; a fifth of 4 is 0.8, which truncates to 0, so a
// very cheap item costs nothing in the sale.
TEST(EquipPriceTest, TheSaleTakesAFifthTruncatedAndOtherwiseTheTablePrice) {
  struct Case {
    int price;
    bool sale;
    int charged;
  };
  for (const Case& c : {Case{12345, true, 2469}, Case{12345, false, 12345}, Case{4, true, 0}, Case{0, true, 0}}) {
    tbl_item item;
    item.nPrice_Cost = c.price;
    EXPECT_EQ(EquipPurchase::PriceOf(item, c.sale), c.charged) << c.price << (c.sale ? " in the sale" : "");
  }
}

}  // namespace
