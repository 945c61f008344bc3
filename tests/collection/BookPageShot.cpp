/*
 * Sets up an offscreen renderer, a canvas and the book templates, then opens pages and reads back
 * their pixels. A test opens a page, acts on it and takes a shot; frames are stepped by hand in
 * between.
 */
#include "BookPageShot.h"

#include <cstdlib>
#include <filesystem>

#include "collection/book/FishBookPageLayout.h"
#include "collection/book/TreasureBookPageLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/ViewController.h"

// The renderer is installed first because the UI renderer is built on it. The player has to be in
// the container before a page opens.
void BookPageShot::SetUp() {
  eng::Screen::SetSize(450, 800);
  auto offscreen = eng::SdlRenderer::Offscreen(450, 800);
  ASSERT_NE(offscreen, nullptr);
  eng::Graphics::Install(std::move(offscreen));
  ui_ = std::make_unique<eng::UiRenderer>(eng::Graphics::renderer(), &eng::Graphics::text());
  ui_->Attach();
  BaseFrame::BF_Localization::Instance().Init();
  BaseFrame::BF_Localization::Instance().SetCurrentLanguage("English");
  BaseFrame::BF_App::Ioc().RegisterInstance<PlayerViewModel>(player);
  FishBookPageLayout::Register();
  TreasureBookPageLayout::Register();
  canvas = eng::GameObject::CreateUI("Canvas");
  canvas->AddComponent<eng::CanvasScaler>();
  canvas->AddComponent<eng::Canvas>();
}

// The UI renderer goes before the graphics it draws with.
void BookPageShot::TearDown() {
  BaseFrame::BF_App::Ioc().Reset();
  ui_->Detach();
  ui_.reset();
  eng::Graphics::Shutdown();
}

// The page gets one frame before it is shown. A template without a view controller is just
// created.
eng::GameObject* BookPageShot::Open(const std::string& templateName) {
  eng::GameObject* page = eng::Templates::Instantiate(templateName, canvas->transform());
  h.StepFrames(1);
  if (auto* view = page->GetComponent<BaseFrame::ViewController>()) view->Show();
  h.StepSeconds(1);  // past the page's show effect
  return page;
}

// Steps a frame first, so changes made since the last one are in the picture.
eng::PixelBuffer BookPageShot::Shoot(const std::string& fileName) {
  h.StepFrames(1);
  const eng::PixelBuffer shot = eng::Graphics::renderer().ReadPixels();
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
    eng::Screenshot::SavePixels(shot, (std::filesystem::path(keep) / fileName).string());
  }
  return shot;
}
