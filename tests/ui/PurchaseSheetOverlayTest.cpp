/*
 * Shows the purchase sheet over a white canvas and checks both its looks and its answer. Taps
 * travel as platform events through the engine and are handled while the harness steps frames,
 * ending in the callback given to Show. The first test also attaches the UI renderer and reads
 * pixels back; the second needs input alone and draws nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/store/PurchaseSheetOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderer.h"
#include "support/Harness.h"

namespace {

using namespace eng;

// The store's sheet over a 450 x 800 window, drawn by SDL's software renderer and tapped
// through the event system as a player would.
class PurchaseSheetOverlayTest : public testing::Test {
 protected:
  // The screen and the offscreen output share one size, so a tap position and a read pixel differ
  // only in the direction of y.
  void SetUp() override {
    Screen::SetSize(450, 800);
    renderer_ = SdlRenderer::Offscreen(450, 800);
    ASSERT_NE(renderer_, nullptr);
    text_ = std::make_unique<TextRenderer>(*renderer_, fonts_);
    ui_ = std::make_unique<UiRenderer>(*renderer_, text_.get());
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* game = GameObject::CreateUI("Game");
    game->AddComponent<Canvas>();
    game->AddComponent<CanvasScaler>();
    game->AddComponent<Image>()->color = Color::white();
    product_ = {"coin_10000", "10000 Coins", "10000 Coins", "$0.99", 990000, "USD", true};
  }
  void TearDown() override { ui_->Detach(); }

  // Window pixels, y up: the centre of a button of the sheet at the reference layout.
  static Vector2 ButtonCentre(float referenceX) { return {(360 + referenceX) * 0.625f, 110 * 0.625f}; }
  // The press gets a frame of its own before the release is queued, so the two are not handled in
  // the same frame.
  void Tap(Vector2 at) {
    Engine::Get().PushEvent(PlatformEvent{PlatformEvent::Type::PointerDown, at});
    harness_.StepFrames(1);
    Engine::Get().PushEvent(PlatformEvent{PlatformEvent::Type::PointerUp, at});
    harness_.StepFrames(2);
  }

  // Members are destroyed in reverse order: the UI and text renderers go before the renderer and
  // fonts they were built on, and the harness goes after all of them.
  test::Harness harness_;
  FontLibrary fonts_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<UiRenderer> ui_;
  StoreProduct product_;
  PurchaseSheetOverlay sheet_;
  // Empty until the sheet answers, which tells "no answer yet" from a cancel.
  std::optional<bool> answer_;
};

TEST_F(PurchaseSheetOverlayTest, DrawsTheSheetOverTheGameAndBuysOnTheBuyButton) {
  sheet_.Show(product_, [this](bool buy) { answer_ = buy; });
  ui_->Attach(Color::black());
  harness_.StepFrames(1);
  const PixelBuffer pixels = renderer_->ReadPixels();
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
    Screenshot::SavePixels(pixels, std::string(keep) + "/purchase_sheet.png");
  }
  // ButtonCentre(170) is (331.25, 68.75) with y up. Pixels count rows from the top, so the sample
  // is taken at (271, 732), 60 pixels left of the centre.
  const Vector2 buy = ButtonCentre(170);
  const Rgba blue = pixels.At(static_cast<int>(buy.x) - 60, 800 - static_cast<int>(buy.y));
  EXPECT_GT(blue.b, 200);
  EXPECT_LT(blue.r, 60);
  const Rgba shade = pixels.At(225, 100);  // the white game behind, darkened
  // 102 is 40 percent of 255, so the shade takes away about 60 percent of the white.
  EXPECT_NEAR(shade.r, 102, 8);

  Tap(buy);
  EXPECT_EQ(answer_, true);
  EXPECT_FALSE(sheet_.IsOpen());
  EXPECT_EQ(GameObject::Find("PurchaseSheet"), nullptr);
}

TEST_F(PurchaseSheetOverlayTest, CancelsOnTheCancelButtonAndAnswersOnce) {
  int answers = 0;
  sheet_.Show(product_, [&](bool buy) {
    answer_ = buy;
    ++answers;
  });
  // The first tap closes the sheet; the second cancel and the buy tap then must not reach the
  // callback.
  Tap(ButtonCentre(-170));
  Tap(ButtonCentre(-170));
  Tap(ButtonCentre(170));
  EXPECT_EQ(answer_, false);
  EXPECT_EQ(answers, 1);
}

}  // namespace
