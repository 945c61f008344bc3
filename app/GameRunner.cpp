#include "GameRunner.h"

#include "FrameRenderer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WindowLoop.h"
#include "engine/services/Log.h"
#include "fishing/InGameFsm.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"

namespace {

constexpr int kWindowWidth = 450;
constexpr int kWindowHeight = 800;

void DriveAudio() {
  eng::Engine::Get().AddFrameHook(eng::FramePhase::Audio,
                                  [] { eng::AudioMixer::Instance().Update(eng::Time::unscaledDeltaTime()); });
}

bool LobbyReady() {
  InGameViewController* page = InGameSceneController::Resolve<InGameViewController>();
  return page && page->GetFsm() && page->GetFsm()->IsInState(InGameState::Ready);
}

// Quits at the end of the first frame the lobby is ready for a cast; true once it was.
std::shared_ptr<bool> QuitWhenLobbyReady() {
  auto reached = std::make_shared<bool>(false);
  eng::Engine::Get().AddFrameHook(eng::FramePhase::AfterUpdate, [reached] {
    if (*reached || !LobbyReady()) return;
    *reached = true;
    eng::Log::Info(eng::LogCategory::System,
                   "The lobby is ready after " + std::to_string(eng::Time::frameCount()) + " frames: quitting");
    eng::Engine::Get().RequestQuit();
  });
  return reached;
}

}  // namespace

int GameRunner::Run() { return options_.headless ? RunHeadless() : RunWindowed(); }

bool GameRunner::SaveScreenshot() {
  if (options_.screenshot.empty()) return true;
  bool saved = eng::Screenshot::Save(eng::Graphics::renderer(), options_.screenshot);
  if (saved) eng::Log::Info(eng::LogCategory::System, "Screenshot written to " + options_.screenshot);
  return saved;
}

int GameRunner::RunHeadless() {
  // A screenshot needs pixels: draw offscreen; otherwise nothing is drawn at all.
  std::unique_ptr<FrameRenderer> drawing;
  if (!options_.screenshot.empty()) {
    eng::Screen::SetSize(kWindowWidth, kWindowHeight);
    auto offscreen = eng::SdlRenderer::Offscreen(kWindowWidth, kWindowHeight);
    if (!offscreen) return 1;  // the renderer said why; a blank picture would hide it
    eng::Graphics::Install(std::move(offscreen));
    drawing = std::make_unique<FrameRenderer>();
  }
  DriveAudio();
  std::shared_ptr<bool> ready = options_.untilReady ? QuitWhenLobbyReady() : nullptr;
  eng::HeadlessRunner runner(1.0f / static_cast<float>(eng::Time::targetFrameRate));
  const int frames = options_.frames >= 0 ? options_.frames : 600;
  if (options_.realTime) runner.RunInRealTime(frames);
  else runner.Run(frames);
  if (ready && !*ready) {
    eng::Log::Error(eng::LogCategory::System, "The lobby was not ready when the frames ran out");
    return 1;
  }
  return SaveScreenshot() ? 0 : 1;
}

int GameRunner::RunWindowed() {
  eng::Window::Failure failure = eng::Window::Failure::None;
  auto window = eng::Window::Open(eng::Window::Options{}, &failure);
  if (!window) {
    if (failure == eng::Window::Failure::NoDisplay) {
      eng::Log::Error(eng::LogCategory::System, "No display: run with --headless, or set DISPLAY");
    }
    return 1;  // any other failure, the window said why
  }
  int result = RunInWindow(*window);
  eng::Graphics::Shutdown();  // the renderer and its textures go before the window they draw into
  return result;
}

int GameRunner::RunInWindow(eng::Window& window) {
  eng::Screen::SetSize(window.width(), window.height());
  auto renderer = eng::SdlRenderer::ForWindow(window);
  if (!renderer) return 1;  // the renderer said why
  eng::Graphics::Install(std::move(renderer));
  FrameRenderer drawing;
  eng::AudioMixer::Instance().OpenDeviceAsync();  // the first frames must not wait for a sound card
  DriveAudio();

  eng::WindowLoop(window, [](bool suspended) { eng::AudioMixer::Instance().SetSuspended(suspended); })
      .Run(options_.frames);
  bool ok = SaveScreenshot();
  eng::AudioMixer::Instance().Close();
  return ok ? 0 : 1;
}
