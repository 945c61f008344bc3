/*
 * Sets up and takes down the global state that the equipment tests share. The constructor resets
 * the process-wide singletons, gives them a new player and two popup templates, and makes a bare
 * canvas; the destructor clears what would leak into the next test. Tests then reach the player
 * and the front popup through the navigation singletons. Pictures are optional: Draw installs an
 * offscreen renderer and has to be called before Shoot.
 */
#include "GearFixture.h"

#include <cstdlib>
#include <filesystem>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "data/tables/TableMap.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/localization/LocalizationPackage.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/pool/BF_PoolManager.h"
#include "lobby/PopupUiLayout.h"
#include "lobby/PopupUiViewController.h"
#include "model/PlayerModelHooks.h"
#include "model/PlayerViewModel.h"
#include "platform/ZRTimeServer.h"
#include "shop/SmeltingPageLayout.h"
#include "shop/SmeltingViewController.h"
#include "support/UiPoolRow.h"

GearFixture::GearFixture() {
  ZRTimeServer::ResetForTests();
  // Hooks are global, so a previous test's are replaced first. The level-up opener is then cleared
  // so that it cannot put a popup in front of the one under test.
  PlayerModelHooks::Installed() = PlayerModelHooks();
  PlayerModelHooks::Installed().openLevelUpPopup = nullptr;
  PopupUiLayout::Register();
  SmeltingPageLayout::Register();
  TableMap<tbl_pool> rows;
  rows.Add(1, test::UiPoolRow(1, PopupUiLayout::kTemplateName));
  rows.Add(2, test::UiPoolRow(2, SmeltingViewController::kTemplateName));
  // The pool outlives a single test; it is emptied before it is filled with just the two rows
  // above.
  BaseFrame::BF_PoolManager::Instance().UnloadPool();
  BaseFrame::BF_PoolManager::Instance().Init(rows);
  if (BF_Table::Instance().tableCount != -1) BF_Table::Instance().Init();
  DataManager::Instance()._playerBundle = std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew());
  BaseFrame::BF_App::Instance().InstallBindings();
  BaseFrame::BF_PopupManager::Init();
  eng::AudioMixer::Instance().UseBackend(std::make_unique<eng::NullAudioBackend>(8000));
  canvas = eng::GameObject::CreateUI("Canvas");
  canvas->AddComponent<eng::CanvasScaler>();
  canvas->AddComponent<eng::Canvas>();
}

GearFixture::~GearFixture() {
  // ui_ is set only once Draw has succeeded. It was built on the graphics' renderer, so it is
  // detached and destroyed before that renderer is shut down.
  if (ui_) {
    ui_->Detach();
    ui_.reset();
    eng::Graphics::Shutdown();
  }
  eng::AudioMixer::Instance().Close();
  BaseFrame::LocalizationPackage::Reset();
  BaseFrame::BF_App::Ioc().Reset();
  PlayerModelHooks::Installed() = PlayerModelHooks();
  ZRTimeServer::ResetForTests();
}

PlayerViewModel& GearFixture::Player() { return *BaseFrame::BF_PopupManager::playerVm(); }

PopupUiViewController* GearFixture::Front() {
  const auto& history = BaseFrame::FlowNavigationHelper::Navigator().History();
  // Gives null both for an empty history and when the screen in front is of another type.
  return history.empty() ? nullptr : dynamic_cast<PopupUiViewController*>(history.back()->uiEntity.get());
}

void GearFixture::CloseAll() { BaseFrame::FlowNavigationHelper::Navigator().PopAll(); }

void GearFixture::UseLanguage(const std::string& language) {
  BaseFrame::BF_Localization::Instance().Init();
  BaseFrame::BF_Localization::Instance().SetCurrentLanguage(language);
}

void GearFixture::Draw() {
  eng::Screen::SetSize(450, 800);
  auto offscreen = eng::SdlRenderer::Offscreen(450, 800);
  // On failure this returns before anything is installed, so ui_ stays null and the destructor
  // skips the graphics.
  ASSERT_NE(offscreen, nullptr);
  eng::Graphics::Install(std::move(offscreen));
  ui_ = std::make_unique<eng::UiRenderer>(eng::Graphics::renderer(), &eng::Graphics::text());
  ui_->Attach();
}

eng::PixelBuffer GearFixture::Shoot(const std::string& fileName) {
  // The attached UI renderer draws during this frame; the pixels are read after it.
  h.StepFrames(1);
  const eng::PixelBuffer shot = eng::Graphics::renderer().ReadPixels();
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS")) {
    eng::Screenshot::SavePixels(shot, (std::filesystem::path(keep) / fileName).string());
  }
  return shot;
}
