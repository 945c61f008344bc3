// The lobby's offers and the guide's cards drawn as the game draws a frame, in Korean, English and
// two long languages; TARNWICK_KEEP_SCREENSHOTS=DIR keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/CastFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/DrawListSubmitter.h"
#include "engine/world/WorldRenderer.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/PopupUiViewController.h"
#include "lobby/ReadyViewController.h"

namespace {

// The index is the number the app stores as its language; the code only names the test and its
// pictures.
struct Language {
  int index;
  const char* code;
};

// The software renderer at the window's size, installed before the game builds its screens.
struct ShotSetting {
  // The window and the renderer are given the same size, so the layout fills the picture exactly.
  ShotSetting() {
    eng::Screen::SetSize(450, 800);
    eng::Graphics::Install(eng::SdlRenderer::Offscreen(450, 800));
  }
  ~ShotSetting() { eng::Graphics::Shutdown(); }
};

class LobbyOffersShotTest : public ::testing::TestWithParam<Language> {
 protected:
  // Must stay above the game: members are destroyed in reverse order, so the screens are gone
  // before the graphics shut down.
  ShotSetting setting;
  // The language is stored by the fixture's start-up callback and not switched on a running game.
  test::CastFixture game{7, [] { BaseFrame::BF_App::SaveLanguage(GetParam().index); }};

  ReadyViewController& Lobby() { return *dynamic_cast<ReadyViewController*>(game.Page()->_readyVc.get()); }

  // Draws a frame; the keys the screen shows are looked up, so none reads as its key.
  void Shoot(const std::string& name) {
    // Gives the last button action some frames to take effect before the picture is taken.
    game.harness.StepFrames(20);
    eng::IRenderer& renderer = eng::Graphics::renderer();
    renderer.BeginFrame(eng::Color::black());
    // The world is submitted before the interface, so the interface lies on top.
    eng::DrawListSubmitter(renderer, eng::Graphics::sprites()).Submit(eng::WorldRenderer().Build());
    eng::UiRenderer(renderer, &eng::Graphics::text()).Draw();
    renderer.EndFrame();
    const eng::PixelBuffer shot = renderer.ReadPixels();
    EXPECT_EQ(shot.width(), 450);
    // Without the variable the frame is still drawn and its width checked, but nothing is written.
    // With it, the lobby in Korean is saved as lobby-ko.png in the given folder.
    if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
      eng::Screenshot::SavePixels(shot, (std::filesystem::path(keep) / (name + "-" + GetParam().code + ".png")).string());
    }
  }
};

TEST_P(LobbyOffersShotTest, TheOffersAndTheGuidesCardsAreDrawn) {
  ASSERT_TRUE(game.ready);
  PlayerViewModel& player = game.Player();
  player.SetLevel(35);
  // The pack is marked in the bundle directly, so its panel can be drawn as bought without a
  // store.
  player.PlayerBundle->InAppGroup.InAppLevelUpPack1 = true;
  player.PlayerBundle->PlayerInfoGroup.m_flagLevelUpPack01_01 = true;
  Lobby().Show();
  Shoot("lobby");
  Lobby().LevelUpPackageBtnAction();
  Shoot("levelup-package");
  // The number must appear in the title in each of the four languages.
  EXPECT_NE(Lobby().packages.m_pLevelUpPackageTitleText[0]->text.find("10"), std::string::npos);
  Lobby().LevelUpPackagePopupClose();
  Lobby().OpenStartPackBtAction();
  Shoot("start-pack");
  Lobby().CloseStartPackBtnAction();
  Lobby().PackageBtnAction();
  Shoot("hook-packs");
  Lobby().PackageCloseBtnAction();

  game.Fight().m_wTutorialPhase = 1;
  BaseFrame::BF_PopupManager::OnTutorial(true, 2);
  Shoot("guide");
  // The history is read only when a popup is active, because back() on an empty history is
  // undefined. Anything other than a common popup ends as null and stops the test at the
  // assertion.
  PopupUiViewController* guide = BaseFrame::BF_PopupManager::ActivePopup()
                                     ? dynamic_cast<PopupUiViewController*>(
                                           BaseFrame::FlowNavigationHelper::Navigator().History().back()->uiEntity.get())
                                     : nullptr;
  ASSERT_TRUE(guide);
  // Finding this prefix would mean that the card shows a text's key in place of the text.
  EXPECT_EQ(guide->widgets.npcInfoTxt->text.find("Tutorial_"), std::string::npos);
  BaseFrame::BF_PopupManager::OnTutorial(false, 0);
  // The guide is closed before the next card opens, so the two do not overlap in the last picture.
  guide->OnBackKey();

  // Nothing levels up in this test, so the reward is set by hand before its card opens.
  player.levelUpRewardCoin = 12500;
  game.Fight().m_wTutorialPhase = 12;
  BaseFrame::BF_PopupManager::OnTutorial(true, 17);
  Shoot("levelup-card");
}

// Each language is a test of its own with its own game. The code serves as the suffix of the test
// name, which must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, LobbyOffersShotTest,
                         ::testing::Values(Language{0, "ko"}, Language{1, "en"}, Language{5, "ru"}, Language{7, "de"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
