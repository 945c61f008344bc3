/*
 * Draws a plain coloured game screen offscreen, opens the waiting room over it and checks both
 * behaviour and pixels. The simulated second in the middle shows that frames and time scale go on
 * as usual under the page. The picture then passes through a temporary file, and one corner pixel
 * tells whether the page dims the game behind it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderer.h"
#include "multi/room/InProcessRoomService.h"
#include "support/Harness.h"
#include "tests/multi/RecordingRoomListener.h"

namespace {

// The waiting room over the lobby, drawn by the software renderer at the window's 450 x 800, while
// the room fills. TARNWICK_KEEP_SCREENSHOTS=<folder> keeps the picture.
TEST(WaitingRoomShotTest, TheWaitingRoomIsDrawnOverTheRunningGame) {
  test::Harness h;
  eng::Screen::SetSize(450, 800);
  // The graphics must be installed before the UiRenderer is made, because that takes the renderer
  // and the text service from it.
  eng::Graphics::Install(eng::SdlRenderer::Offscreen(450, 800));
  auto ui = std::make_unique<eng::UiRenderer>(eng::Graphics::renderer(), &eng::Graphics::text());
  ui->Attach();
  eng::GameObject* game = eng::GameObject::CreateUI("Game");
  game->AddComponent<eng::CanvasScaler>();
  game->AddComponent<eng::Canvas>();
  // The blue part of this colour is 0xb8, the value the corner pixel is compared with at the end.
  game->AddComponent<eng::Image>()->color = eng::Color::Rgb(0x1f7fb8);

  InProcessRoomSettings settings;
  settings.self.DisplayName = "Juniper";
  auto room = std::make_shared<InProcessRoomService>(settings);
  room->CreateQuickGame(3, 3, 0, std::make_shared<test::RecordingRoomListener>());
  h.StepSeconds(0.05f);
  room->ShowWaitingRoomUI();
  const int frame = eng::Time::frameCount();
  h.StepSeconds(1.0f);
  // The counter has to rise by more than 50 within the simulated second; a page that halted the
  // game loop would leave it near its old value.
  EXPECT_GT(eng::Time::frameCount(), frame + 50) << "the game runs on under the waiting room";
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  ASSERT_TRUE(room->waitingPage());

  const eng::PixelBuffer shot = eng::Graphics::renderer().ReadPixels();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarnwick_waiting_room.png";
  ASSERT_TRUE(eng::Screenshot::SavePixels(shot, file.string()));
  // The copy is made before the temporary file is removed, and it replaces a picture kept by an
  // earlier run.
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(file);
  const auto corner = shot.At(4, 4);  // the game, dimmed under the page
  // Undimmed, the corner would show the full blue of 0xb8 (184), so a lower value means something
  // dark lies over the game.
  EXPECT_LT(corner.b, 0xb8);

  // Taken down in reverse: the UiRenderer was given the renderer and text service of Graphics, so
  // it goes before Graphics::Shutdown.
  ui->Detach();
  ui.reset();
  room.reset();
  eng::Graphics::Shutdown();
}

}  // namespace
