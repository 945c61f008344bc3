/*
 * Draws a rewarded video over two coloured bands with an offscreen software renderer and checks a
 * few pixels of the picture. The fixture installs the renderer, attaches a UI renderer to it and
 * builds the bands; the test then starts the video through the ad front, steps to the middle of it
 * and reads the pixels back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderer.h"
#include "platform/AdFixture.h"

namespace {

// The rewarded video as the player sees it over the lobby, drawn by the software renderer at the
// window's 450 x 800. TARNWICK_KEEP_SCREENSHOTS=<folder> keeps the picture.
class LocalAdOverlayShotTest : public adtest::AdFixture {
 protected:
  void SetUp() override {
    eng::Screen::SetSize(450, 800);
    auto offscreen = eng::SdlRenderer::Offscreen(450, 800);
    ASSERT_NE(offscreen, nullptr);
    eng::Graphics::Install(std::move(offscreen));
    // Built from the renderer that Graphics holds, so the install above has to come first.
    ui_ = std::make_unique<eng::UiRenderer>(eng::Graphics::renderer(), &eng::Graphics::text());
    ui_->Attach();
    BuildGameBelow();
  }
  void TearDown() override {
    // Detached and destroyed before the shutdown, because it was made from the renderer that
    // Graphics gives up there.
    ui_->Detach();
    ui_.reset();
    eng::Graphics::Shutdown();
  }

  // Sky over water, as the fishing spot fills the screen.
  static void BuildGameBelow() {
    eng::GameObject* root = eng::GameObject::CreateUI("Game");
    root->AddComponent<eng::CanvasScaler>();
    root->AddComponent<eng::Canvas>();
    for (auto [name, colour, bottom] : {std::tuple{"Sky", eng::Color::Rgb(0x8fd3ff), 0.5f},
                                        std::tuple{"Water", eng::Color::Rgb(0x1f7fb8), 0.0f}}) {
      eng::GameObject* band = eng::GameObject::CreateUI(name, root->transform());
      band->rectTransform()->anchorMin = {0, bottom};
      band->rectTransform()->anchorMax = {1, bottom + 0.5f};
      // With no size beyond the anchors each band fills exactly half the height: bottom 0.5 spans
      // 0.5 to 1, bottom 0 spans 0 to 0.5.
      band->rectTransform()->sizeDelta = {0, 0};
      band->AddComponent<eng::Image>()->color = colour;
    }
  }

  std::unique_ptr<eng::UiRenderer> ui_;
};

TEST_F(LocalAdOverlayShotTest, RewardedVideoHalfWayThrough) {
  WaitForLoads();
  DataManager::isAdShopCoin = true;
  Front().Combine_Show(AD_TYPE::VIDEO, ADMOB_TYPE::BAND, false);
  h.StepSeconds(network_->options().rewardedSeconds / 2);

  const eng::PixelBuffer shot = eng::Graphics::renderer().ReadPixels();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarnwick_rewarded_ad.png";
  ASSERT_TRUE(eng::Screenshot::SavePixels(shot, file.string()));
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(file);

  const auto sky = shot.At(8, 8);  // darkened under the backdrop, still the game below
  // 0x8f is 143, so the bound is 71 + 8 = 79: the backdrop must take away about half the sky's
  // red. Blue above red shows that the colour is still the sky's.
  EXPECT_LT(sky.r, 0x8f / 2 + 8);
  EXPECT_GT(sky.b, sky.r);
  const auto paper = shot.At(225, 160);  // the panel above the video
  EXPECT_GT(paper.r, 230);
  EXPECT_GT(paper.g, 230);
}

}  // namespace
