#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "engine/ui/UiRenderer.h"
#include "support/Harness.h"

namespace eng {
class GameObject;
}
class PlayerViewModel;
class PopupUiViewController;

// A new player over the shipped tables with the common popup and a canvas, headless, as the
// game scene has them; Draw() adds the software renderer at the window's 450 x 800 for pictures.
// TARNWICK_KEEP_SCREENSHOTS=<folder> keeps them.
class GearFixture : public ::testing::Test {
 protected:
  GearFixture();
  ~GearFixture() override;

  PlayerViewModel& Player();
  // The common popup in front, if the screen in front is one.
  static PopupUiViewController* Front();
  static void CloseAll();
  void UseLanguage(const std::string& language);
  void Draw();
  eng::PixelBuffer Shoot(const std::string& fileName);

  test::Harness h;
  eng::GameObject* canvas = nullptr;

 private:
  std::unique_ptr<eng::UiRenderer> ui_;
};
