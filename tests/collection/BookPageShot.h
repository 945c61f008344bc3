#pragma once
#include <memory>
#include <string>

#include "BookFixture.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/UiRenderer.h"

namespace eng {
class GameObject;
}

// Opens a book page from its template on a 720 x 1280 canvas, headless, with the player model in
// the app container, and draws it with the software renderer at the window's 450 x 800.
// TARNWICK_KEEP_SCREENSHOTS=<folder> keeps the pictures.
class BookPageShot : public BookFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The page's object, shown.
  eng::GameObject* Open(const std::string& templateName);
  eng::PixelBuffer Shoot(const std::string& fileName);

  eng::GameObject* canvas = nullptr;

 private:
  std::unique_ptr<eng::UiRenderer> ui_;
};
