// The equipment purchase and smelting played through the game scene's own buttons, headless.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "data/tables/BF_Table.h"
#include "lobby/PopupUiViewController.h"
#include "shop/EquipGrid.h"
#include "shop/ItemCell.h"
#include "shop/SmeltingKind.h"
#include "shop/SmeltingViewController.h"

namespace {

using BaseFrame::FlowNavigationHelper;

// Runs the whole game rather than a single grid: ShopGame supplies the game, its lobby and the
// button presses. Front is null unless the screen in front is the common popup.
class GearGameTest : public ::testing::Test, protected test::ShopGame {
 protected:
  PlayerViewModel& Player() { return game.Player(); }
  static PopupUiViewController* Front() {
    const auto& history = FlowNavigationHelper::Navigator().History();
    return history.empty() ? nullptr : dynamic_cast<PopupUiViewController*>(history.back()->uiEntity.get());
  }
};

TEST_F(GearGameTest, ABoughtRodRaisesTheAttackAndASmeltingAddsItsOptions) {
  ASSERT_TRUE(game.ready);
  Player().AddCoin(100000 - Player().GetCoin());
  OpenFromLobby();
  Press(Shop()->m_pCoinListBtns[0]);  // rods
  auto* grid = dynamic_cast<EquipGrid*>(Shop()->m_pGridHost);
  ASSERT_NE(grid, nullptr);
  const tbl_item rod = BF_Table::Instance().GetTblItem(1001);
  // Taken before the purchase and compared again after the smelting. The rod's own damage is read
  // separately through GetRodDamage and is not part of this sum.
  const float attackBefore = Player().GetAttackBuffValue();
  Press(grid->CellNamed(1001)->m_pCellButton);
  ASSERT_NE(Front(), nullptr);
  Front()->OnOkButton();
  game.harness.StepSeconds(1.5f);
  EXPECT_EQ(Player().GetEquipRod(), 1001);
  EXPECT_EQ(Player().GetCoin(), 100000 - rod.nPrice_Cost);
  EXPECT_EQ(Player().GetRodDamage(), static_cast<float>(rod.wData1));
  EXPECT_EQ(grid->CellNamed(1001)->state(), ItemCell::State::Equipped);
  Back();
  Back();
  ASSERT_FALSE(ShopOpen());

  // Emptying the three options first means that a non-zero type afterwards can only come from this
  // smelting.
  Player().PlayerBundle->SmeltingGroup.m_wRodAbility = {0, 0, 0};
  Press(Lobby()._smeltingBtn);
  auto* page = FlowNavigationHelper::GetPageViewController<SmeltingViewController>(BaseFrame::ePageUi::Smelting_Ui);
  ASSERT_NE(page, nullptr);
  Press(page->m_pSlots[0].smeltingButton);
  ASSERT_TRUE(page->OptionPopupOpen());
  Press(page->m_pSmeltBtn);
  ASSERT_NE(Front(), nullptr);
  Front()->OnOkButton();
  const SmeltingKind options = SmeltingKind::Of(Player().PlayerBundle->SmeltingGroup, 1);
  // The test does not depend on which options come up: it adds the values of those with type 1,
  // the attack, and expects exactly that sum. With none of them the sum is 0 and the attack stays
  // as it was.
  float attack = 0;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(options.types[i], 0);
    if (options.types[i] == 1) attack += options.values[i];
  }
  EXPECT_FLOAT_EQ(Player().PlayerBundle->SmeltingGroup.m_wUAtk, attack);
  EXPECT_FLOAT_EQ(Player().GetAttackBuffValue(), attackBefore + attack);
  // One smelting costs 1000 coins on top of the rod's price.
  EXPECT_EQ(Player().GetCoin(), 100000 - rod.nPrice_Cost - 1000);
  EXPECT_EQ(page->m_pSlots[0].optionLabels[0]->text.empty(), false);
}

}  // namespace
