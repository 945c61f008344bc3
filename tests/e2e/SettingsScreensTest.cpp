// The settings and my-info popups as the player sees them over the fishing page, drawn by the
// software renderer at the window's size in a short and a long language.
// TARNWICK_KEEP_SCREENSHOTS=<folder> keeps the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/CastFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/DrawListSubmitter.h"
#include "engine/world/WorldRenderer.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/MyInfoPopupViewController.h"
#include "lobby/SettingPopupViewController.h"

namespace {

struct OffscreenGraphics {
  OffscreenGraphics() {
    eng::Screen::SetSize(450, 800);
    eng::Graphics::Install(eng::SdlRenderer::Offscreen(450, 800));
  }
  ~OffscreenGraphics() { eng::Graphics::Shutdown(); }
};

eng::PixelBuffer DrawFrame() {
  eng::IRenderer& renderer = eng::Graphics::renderer();
  renderer.BeginFrame(eng::Color::black());
  eng::DrawListSubmitter(renderer, eng::Graphics::sprites()).Submit(eng::WorldRenderer().Build());
  eng::UiRenderer(renderer, &eng::Graphics::text()).Draw();
  renderer.EndFrame();
  return renderer.ReadPixels();
}

void Keep(const eng::PixelBuffer& shot, const std::string& name) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
  ASSERT_TRUE(eng::Screenshot::SavePixels(shot, file.string()));
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(file);
}

// Every label of the screen keeps its text inside its own box.
void ExpectTextsFit(eng::GameObject& screen) {
  for (eng::Text* label : screen.GetComponentsInChildren<eng::Text>()) {
    if (label->text.empty() || !label->gameObject()->activeInHierarchy()) continue;
    const eng::RectF box = eng::RectLayout::ScreenRect(*label->transform());
    eng::TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(label->fontSize * eng::Screen::height() / 1280.0f));
    style.wrapWidth = label->wrap ? static_cast<int>(std::floor(box.w)) : 0;
    const eng::TextLayout needed = eng::Graphics::text().Layout(label->text, style);
    EXPECT_LE(needed.width(), box.w + 1) << label->gameObject()->name() << ": '" << label->text << "'";
    EXPECT_LE(needed.height(), box.h + 1) << label->gameObject()->name() << ": '" << label->text << "'";
  }
}

class SettingsScreensTest : public ::testing::TestWithParam<std::pair<int, const char*>> {
 protected:
  OffscreenGraphics graphics;
  test::CastFixture game{7, [] { BaseFrame::BF_App::SaveLanguage(GetParam().first); }};
};

TEST_P(SettingsScreensTest, SettingsAndMyInfoReadInEveryLanguage) {
  ASSERT_TRUE(game.ready);
  BaseFrame::BF_PopupManager::OpenSetting();
  game.harness.StepFrames(30);
  auto* settings = BaseFrame::FlowNavigationHelper::GetPopupViewController<SettingPopupViewController>(
      BaseFrame::ePopupUi::Setting_Popup);
  ASSERT_NE(settings, nullptr);
  ExpectTextsFit(*settings->gameObject());
  Keep(DrawFrame(), std::string("tarnwick_settings_") + GetParam().second + ".png");
  settings->OnBackKey();
  game.harness.StepFrames(30);

  BaseFrame::BF_PopupManager::OpenMyInfo();
  game.harness.StepFrames(30);
  auto* myInfo =
      BaseFrame::FlowNavigationHelper::GetPopupViewController<MyInfoPopupViewController>(BaseFrame::ePopupUi::MyInfo_Popup);
  ASSERT_NE(myInfo, nullptr);
  ExpectTextsFit(*myInfo->gameObject());
  Keep(DrawFrame(), std::string("tarnwick_myinfo_") + GetParam().second + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsScreensTest,
                         ::testing::Values(std::pair{0, "ko"}, std::pair{1, "en"}, std::pair{5, "ru"},
                                           std::pair{7, "de"}),
                         [](const auto& info) { return std::string(info.param.second); });

}  // namespace
