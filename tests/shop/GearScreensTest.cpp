// The equipment grid, its confirmation, smelting and the item popups drawn as the game draws a
// frame in the game scene, in a CJK, a short and two long languages. With TARNWICK_KEEP_SCREENSHOTS
// set to a folder, each screen is also written there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ShopFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/DrawListSubmitter.h"
#include "engine/world/WorldRenderer.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "engine/ui/RectLayout.h"
#include "lobby/PopupUiViewController.h"
#include "model/NumberText.h"
#include "shop/EquipGrid.h"
#include "shop/ItemCell.h"
#include "shop/SmeltingViewController.h"

namespace {

using BaseFrame::BF_PopupManager;
using BaseFrame::FlowNavigationHelper;

// Ties the offscreen renderer to a test's lifetime. As the base class listed before ShopGame it is
// constructed earlier and destroyed later, so the renderer is there for as long as the game is.
struct Graphics {
  Graphics() {
    eng::Screen::SetSize(450, 800);
    eng::Graphics::Install(eng::SdlRenderer::Offscreen(450, 800));
  }
  ~Graphics() { eng::Graphics::Shutdown(); }
};

// The language is the name the localization knows; the code goes into the picture's file name and
// the test's name.
struct ShotCase {
  const char* language;
  const char* code;
};

// The graphics come first: the game builds its screens for them.
class GearScreensTest : public ::testing::TestWithParam<ShotCase>, protected Graphics, protected test::ShopGame {
 protected:
  // Lets 0.4 seconds of game time pass, then draws one frame by hand: the world first, the UI over
  // it. Pixels are read after EndFrame, when the frame is complete. The file is written only if
  // the environment variable is set, but the picture is returned either way for checks.
  eng::PixelBuffer Shoot(const std::string& screen) {
    game.harness.StepSeconds(0.4f);
    eng::IRenderer& renderer = eng::Graphics::renderer();
    renderer.BeginFrame(eng::Color::black());
    eng::DrawListSubmitter(renderer, eng::Graphics::sprites()).Submit(eng::WorldRenderer().Build());
    eng::UiRenderer(renderer, &eng::Graphics::text()).Draw();
    renderer.EndFrame();
    eng::PixelBuffer shot = renderer.ReadPixels();
    if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
      const std::string name = screen + "_" + GetParam().code + ".png";
      eng::Screenshot::SavePixels(shot, (std::filesystem::path(keep) / name).string());
    }
    return shot;
  }
  // True for a bright, slightly warm pixel. The bound on blue is lower than the others, so a cream
  // such as 240, 235, 210 passes while a dark or strongly coloured pixel does not. The point has
  // to lie within the 450 x 800 picture.
  static bool IsPaper(const eng::PixelBuffer& shot, int x, int y) {
    const auto p = shot.At(x, y);
    return p.r > 230 && p.g > 225 && p.b > 200;
  }
  PlayerViewModel& Player() { return game.Player(); }
  // The common popup in front, if the screen in front is one.
  static PopupUiViewController* Front() {
    const auto& history = FlowNavigationHelper::Navigator().History();
    return history.empty() ? nullptr : dynamic_cast<PopupUiViewController*>(history.back()->uiEntity.get());
  }
  // Call it before opening a screen, so that the texts are made in the language of the case.
  void Begin() {
    ASSERT_TRUE(game.ready);
    BaseFrame::BF_Localization::Instance().SetCurrentLanguage(GetParam().language);
  }
};

TEST_P(GearScreensTest, TheEquipmentGridAndItsConfirmation) {
  Begin();
  // Lure 3005 makes 3006 the buyable one, whose cell is looked up below.
  Player().SetEquipLure(3005);
  Player().AddCoin(123456);
  OpenFromLobby();
  ShopViewController& shop = *Shop();
  Press(shop.m_pCoinListBtns[2]);  // lures
  auto* grid = dynamic_cast<EquipGrid*>(shop.m_pGridHost);
  ASSERT_NE(grid, nullptr);
  ItemCell* next = grid->CellNamed(3006);
  ASSERT_NE(next, nullptr);
  const eng::RectF cell = eng::RectLayout::ScreenRect(*next->transform());
  // Samples a point 8 pixels inside the cell's left edge at half its height, to prove that the
  // cell's background was really drawn.
  EXPECT_TRUE(IsPaper(Shoot("grid_lure"), static_cast<int>(cell.x + 8), static_cast<int>(cell.center().y)));
  next->OnClick();
  ASSERT_NE(Front(), nullptr);
  Shoot("grid_confirmation");
  EXPECT_EQ(Front()->itemWidgets.priceTxt->text, NumberText::N0(next->m_pItemTemplate.nPrice_Cost));
  Front()->OnOkButton();
  game.harness.StepSeconds(1.5f);
  EXPECT_EQ(Player().GetEquipLure(), 3006);
  Shoot("grid_after_purchase");
}

TEST_P(GearScreensTest, SmeltingAndItsPopups) {
  Begin();
  Player().SetEquipRod(1007);
  Player().SetEquipReel(2012);
  Player().SetEquipLure(3005);
  Player().SetEquipLine(4032);
  // Fills the page with a mix of states: a rod with three options, one of them locked, a line with
  // a single option and two empty places, and a lure marked for smelting.
  auto& s = Player().PlayerBundle->SmeltingGroup;
  s.m_wRodAbility = {1, 7, 5};
  s.m_wRodAbilityValue = {21.5f, 3.25f, 12};
  s.m_wRodLock = {true, false, false};
  s.m_wLineAbility = {4, 0, 0};
  s.m_wLineAbilityValue = {55, 0, 0};
  s.m_flagUpgradeLure = true;
  Press(Lobby()._smeltingBtn);
  auto* page = FlowNavigationHelper::GetPageViewController<SmeltingViewController>(BaseFrame::ePageUi::Smelting_Ui);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(IsPaper(Shoot("smelting"), 260, 160));  // the rod's row
  page->OpenOption(1);
  Shoot("smelting_option");
  page->OpenLockPopup(2);
  Shoot("smelting_lock");
  // Closes the lock popup, so that the smelt button of the option popup beneath it can be used.
  page->OnBackKey();
  page->m_pSmeltBtn->onClick.Invoke();
  Shoot("smelting_confirm");
  // Back dismisses the confirmation, which is a screen of its own; the page's OnBackKey then
  // closes the option popup inside the page before the help opens.
  Back();
  page->OnBackKey();
  page->OpenHelp();
  Shoot("smelting_help");
}

TEST_P(GearScreensTest, TheItemPopups) {
  Begin();
  // Brings the M-coins to exactly 5, enough for the price of 3 that the popup shows as -3.
  Player().AddMCoin(5 - Player().GetMCoin());
  BF_PopupManager::OpenCoinBuffUsePopup();
  Shoot("popup_capsule_buy");
  EXPECT_EQ(Front()->itemWidgets.priceTxt->text, "-3");
  Back();
  // With capsules in stock the popup takes its other form, so this picture differs from the buying
  // one above.
  Player().SetXpCapsuleCount(4);
  BF_PopupManager::OpenXpBuffUsePopup();
  Shoot("popup_capsule_switch");
  Back();
  if (PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup()) popup->SecretRewardPopup(1, 250, 3);
  Shoot("popup_secret_reward");
  // The same popup is photographed before and after its reward button is pressed.
  Front()->SecretRewardBtn();
  Shoot("popup_secret_paid");
  Back();
  if (PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup()) popup->OnBCoinPopup(6, [] {});
  Shoot("popup_boost");
  Back();
}

// Each test runs once per language, with the code as its suffix, as in TheItemPopups/ko. The
// suffix has to be unique and made of letters, digits or underscores, hence the code.
INSTANTIATE_TEST_SUITE_P(Languages, GearScreensTest,
                         ::testing::Values(ShotCase{"Korean", "ko"}, ShotCase{"English", "en"},
                                           ShotCase{"German", "de"}, ShotCase{"Russian", "ru"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
