/*
 * Drives the smelting page as a player would and checks what it shows against the player's coins
 * and options. Each test sets the purse, opens the page, then goes through its layers: the option
 * panel of one item, the lock popup above it and the confirmation asked before a re-roll. Prices,
 * icons and labels must follow each lock and unlock at once, while coins for a re-roll are taken
 * only after OK.
 */
#include <string>

#include "GearFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/PopupUiViewController.h"
#include "model/PlayerViewModel.h"
#include "shop/SmeltingKind.h"
#include "shop/SmeltingViewController.h"

namespace {

using BaseFrame::FlowNavigationHelper;

class SmeltingPageTest : public GearFixture {
 protected:
  void SetUp() override {
    Player().SetEquipRod(1007);
    Player().SetEquipReel(2012);
    Player().SetEquipLure(3001);
    Player().SetEquipLine(4032);
    auto& s = Player().PlayerBundle->SmeltingGroup;
    // The rod has two options and an empty third slot, and only the reel carries an upgrade mark,
    // so the row test can tell filled from empty and marked from unmarked.
    s.m_wRodAbility = {1, 7, 0};
    s.m_wRodAbilityValue = {21.5f, 3, 0};
    s.m_flagUpgradeReel = true;
  }
  SmeltingViewController& Open() {
    auto* page = FlowNavigationHelper::PushPage<SmeltingViewController>(BaseFrame::ePageUi::Smelting_Ui);
    // The function returns a reference, so a page that fails to open has to end the test here.
    if (!page) throw std::logic_error("the smelting page did not open");
    h.StepSeconds(0.5f);
    return *page;
  }
  // A reference that is not set counts as hidden.
  static bool Shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }
  static bool Shown(const eng::Ref<eng::Button>& b) { return b && b->gameObject()->activeSelf(); }
  SmeltingKind Rod() { return SmeltingKind::Of(Player().PlayerBundle->SmeltingGroup, 1); }
  void SetCoins(int coins) { Player().AddCoin(coins - Player().GetCoin()); }
};

TEST_F(SmeltingPageTest, TheRowsShowTheEquippedItemsTheirOptionsAndUpgradeMarks) {
  SmeltingViewController& page = Open();
  const char* levels[] = {"Lv.7", "Lv.12", "Lv.1", "Lv.32"};
  for (int kind = 0; kind < 4; ++kind) {
    EXPECT_EQ(page.m_pSlots[kind].level->text, levels[kind]);
    EXPECT_EQ(Shown(page.m_pSlots[kind].upgradeImg), kind == 1) << kind;
  }
  EXPECT_EQ(page.m_pSlots[0].optionLabels[0]->text, "Common_Title_Attack_M +21.5");
  EXPECT_EQ(page.m_pSlots[0].optionLabels[1]->text, "Xp +3%");
  EXPECT_EQ(page.m_pSlots[0].optionLabels[2]->text, "Smelt_Smelting_Possible");
  // Searching backwards from position 0 can only match at the start, so this tests the prefix and
  // leaves the rest of the help text free.
  EXPECT_EQ(page.help_Txt->text.rfind("Popup_86_1Popup_86_2", 0), 0u);
}

TEST_F(SmeltingPageTest, TwoLocksMakeTheRerollDearerAndLeaveOnlyTheThirdOptionToChange) {
  SetCoins(23000);
  SmeltingViewController& page = Open();
  page.OpenOption(1);
  ASSERT_TRUE(page.OptionPopupOpen());
  EXPECT_EQ(page.option_Item_Price_Txt->text, "Smelt_Required_Cost 1000");
  for (int slot : {1, 2}) {
    page.OpenLockPopup(slot);
    EXPECT_EQ(page.lock_Title_Txt->text, "Common_Title_Lock_M");
    EXPECT_TRUE(page.lock_Price_Txt->gameObject()->activeSelf());
    page.Lock();
  }
  EXPECT_EQ(Player().GetCoin(), 3000);
  EXPECT_EQ(page.m_pLockCount, 2);
  // With two options locked, the third loses its lock button, as one option has to stay open.
  EXPECT_FALSE(Shown(page.m_pOption_Lock[2]));
  EXPECT_TRUE(Shown(page.option_Lock_Icons[0]));
  EXPECT_EQ(page.option_Lock_Labels[0]->text, "Common_Title_Unlock_M_1");
  EXPECT_EQ(page.option_Item_Price_Txt->text, "Smelt_Required_Cost 3000");
  page.m_pSmeltBtn->onClick.Invoke();
  // The smelt button only asks; the price is taken and the option rolled when OK is pressed on
  // this question.
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_91");
  Front()->OnOkButton();
  EXPECT_EQ(Front(), nullptr);
  EXPECT_EQ(Player().GetCoin(), 0);
  EXPECT_EQ(Rod().types[0], 1);
  EXPECT_EQ(Rod().types[1], 7);
  EXPECT_NE(Rod().types[2], 0);
  // The effect plays only on the slot that was rolled, and it is gone after 1.1 seconds.
  EXPECT_FALSE(Shown(page.m_pEffect[0]));
  EXPECT_TRUE(Shown(page.m_pEffect[2]));
  h.StepSeconds(1.1f);
  EXPECT_FALSE(Shown(page.m_pEffect[2]));
  // Unlocking is free; the third lock button comes back.
  page.OpenLockPopup(1);
  EXPECT_EQ(page.lock_Title_Txt->text, "Common_Title_Unlock_M_2");
  EXPECT_FALSE(page.lock_Price_Txt->gameObject()->activeSelf());
  page.Lock();
  EXPECT_TRUE(Shown(page.m_pOption_Lock[2]));
  EXPECT_EQ(page.option_Item_Price_Txt->text, "Smelt_Required_Cost 2000");
}

TEST_F(SmeltingPageTest, TooFewCoinsOpenTheNoMoneyQuestionAndChangeNothing) {
  SetCoins(999);
  SmeltingViewController& page = Open();
  page.OpenOption(2);
  page.m_pSmeltBtn->onClick.Invoke();
  // This OK answers the smelt question; the Front() below is the no-money question that follows
  // it, since 999 is one coin short of the price.
  Front()->OnOkButton();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->_noticeTxt, "Popup_3");
  EXPECT_EQ(Player().GetCoin(), 999);
  EXPECT_TRUE(Player().PlayerBundle->SmeltingGroup.m_flagUpgradeReel);
  CloseAll();
}

TEST_F(SmeltingPageTest, TheBackKeyClosesTheInnermostLayerFirst) {
  SmeltingViewController& page = Open();
  page.OpenOption(1);
  page.OpenLockPopup(1);
  page.OpenHelp();
  FlowNavigationHelper::BackKey();
  EXPECT_FALSE(page.HelpOpen());
  EXPECT_TRUE(page.LockPopupOpen());
  FlowNavigationHelper::BackKey();
  EXPECT_FALSE(page.LockPopupOpen());
  EXPECT_TRUE(page.OptionPopupOpen());
  FlowNavigationHelper::BackKey();
  EXPECT_FALSE(page.OptionPopupOpen());
  // The first three presses close layers inside the page, so it is still in front; the fourth
  // leaves the page itself.
  EXPECT_TRUE(FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::Smelting_Ui));
  FlowNavigationHelper::BackKey();
  h.StepSeconds(0.5f);
  EXPECT_FALSE(FlowNavigationHelper::HasPage(BaseFrame::ePageUi::Smelting_Ui));
}

}  // namespace

