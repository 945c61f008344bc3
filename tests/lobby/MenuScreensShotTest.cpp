/*
 * Renders real frames off screen and samples one pixel per picture to show that the expected panel
 * was drawn. The fixture installs a renderer and a UI renderer on top of the menu fixture, picks
 * the language from the test parameter and fills in player data; Shoot then lets the screen settle
 * and reads the pixels back. The sampled coordinates belong to the 450 x 800 size set in the
 * constructor, so a change of size or layout moves them.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "MenuFixture.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiRenderer.h"
#include "frame/localization/BF_Localization.h"

namespace {

using BaseFrame::FlowNavigationHelper;

// The menu, the map page and a question drawn with the software renderer at the window's
// 450 x 800 in a few languages. TARNWICK_KEEP_SCREENSHOTS=<folder> keeps the pictures.
class MenuScreensShotTest : public MenuFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  MenuScreensShotTest() {
    eng::Screen::SetSize(450, 800);
    eng::Graphics::Install(eng::SdlRenderer::Offscreen(450, 800));
    ui_ = std::make_unique<eng::UiRenderer>(eng::Graphics::renderer(), &eng::Graphics::text());
    ui_->Attach();
    BaseFrame::BF_Localization::Instance().Init();
    BaseFrame::BF_Localization::Instance().SetCurrentLanguage(GetParam());
    eng::GameObject* navigator = FlowNavigationHelper::Navigator().gameObject();
    // The canvas and its scaler are added only if the navigator has none, so a navigator that
    // already carries a canvas does not get a second one.
    if (!navigator->GetComponent<eng::Canvas>()) {
      navigator->AddComponent<eng::CanvasScaler>();
      navigator->AddComponent<eng::Canvas>();
    }
    // A player with something to show: a save date, a new book entry, a collected book reward.
    Player().SetLevel(12);
    Player().SetFlagBookNew(true);
    Player().PlayerBundle->SaveDataGroup.m_szCloudeSaveDate = "12/31/2026 10:15:00";
    Player().PlayerBundle->GameSystemGroup.m_flagTutorial = true;
    Player().GetFlagBookReward()[0] = true;
    Player().SetMapID(3);
  }
  // The UI renderer was built on the renderer owned by Graphics, so it is detached and destroyed
  // before Graphics shuts down.
  ~MenuScreensShotTest() override {
    ui_->Detach();
    ui_.reset();
    eng::Graphics::Shutdown();
  }

  // Returns the frame as pixels and, when the environment variable is set, also writes it as name,
  // underscore, language: "menu" in Korean becomes menu_Korean.png.
  eng::PixelBuffer Shoot(const std::string& name) {
    harness_.StepSeconds(1);  // past the show effects, which run on real time
    const eng::PixelBuffer shot = eng::Graphics::renderer().ReadPixels();
    if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
      eng::Screenshot::SavePixels(shot, (std::filesystem::path(keep) / (name + "_" + GetParam() + ".png")).string());
    return shot;
  }
  // True for a light, slightly warm colour. The limits are exclusive: 240, 235, 210 passes, while
  // a red of exactly 230 fails.
  static bool IsPaper(const eng::PixelBuffer& shot, int x, int y) {
    const auto p = shot.At(x, y);
    return p.r > 230 && p.g > 225 && p.b > 200;
  }

 private:
  std::unique_ptr<eng::UiRenderer> ui_;
};

TEST_P(MenuScreensShotTest, TheMenuIsDrawnWhileTheGameStandsStill) {
  OpenMenu();
  const eng::PixelBuffer shot = Shoot("menu");
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(IsPaper(shot, 40, 400)) << "the menu's panel";
}

TEST_P(MenuScreensShotTest, TheMapPageShowsItsGrounds) {
  FlowNavigationHelper::PushPage(BaseFrame::ePageUi::MapSelect_Ui);
  const eng::PixelBuffer shot = Shoot("map_select");
  EXPECT_TRUE(IsPaper(shot, 22, 235)) << "the first ground's card";
}

TEST_P(MenuScreensShotTest, AQuestionOverTheMenu) {
  OpenMenu();
  // With a cast in phase 3 the map button asks a question instead of opening the page, which gives
  // the picture its second popup.
  Fight().m_nPhase = 3;
  FlowNavigationHelper::GetPopupViewController<MenuViewController>(BaseFrame::ePopupUi::Menu_Popup)
      ->MapSelectBtnAction();
  const eng::PixelBuffer shot = Shoot("question");
  EXPECT_EQ(Front()->m_wSelectType, 1);
  EXPECT_TRUE(IsPaper(shot, 60, 260)) << "the question's panel";
}

// Three tests in four languages make twelve runs, and the value is also the suffix of the saved
// file.
INSTANTIATE_TEST_SUITE_P(Languages, MenuScreensShotTest, ::testing::Values("Korean", "English", "German", "Russian"));

}  // namespace
