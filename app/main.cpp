/*
 * Starts the game in a fixed order: options, data directory, preference store, device and room
 * services, then the first scene and the frame loop. The exit code is 2 for options that cannot be
 * used, 1 when starting or running fails, and 0 otherwise. After the loop the parts are taken down
 * one by one, with SDL at the end.
 */
#include <SDL.h>

#include <iostream>

#include "CommandLine.h"
#include "engine/core/Engine.h"
#include "DesktopDevice.h"
#include "GameRunner.h"
#include "LanguageOption.h"
#include "RoomServiceOption.h"
#include "ScriptedReel.h"
#include "fishing/InGameDebugStart.h"
#include "lobby/StartUpRoad.h"
#include "frame/app/BF_App.h"
#include "engine/core/SceneManager.h"
#include "engine/games/GamesService.h"
#include "engine/games/LocalGamesService.h"
#include "engine/render/Graphics.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Random.h"
#include "multi/room/RoomService.h"

int main(int argc, char** argv) {
  std::string error;
  auto cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!cl) {
    std::cerr << "tarnwick: " << error << "\n" << CommandLine::Usage();
    return 2;
  }
  if (cl->help) {
    std::cout << CommandLine::Usage();
    return 0;
  }

  try {
    if (!cl->dataDir.empty()) eng::DataDirectory::Set(cl->dataDir);
    // Called for its failure alone: an exception thrown here becomes a plain message and exit code
    // 1, before the store needs the directory.
    eng::DataDirectory::Path();
  } catch (const std::exception& e) {
    std::cerr << "tarnwick: " << e.what() << "\n";
    return 1;
  }
  // The player's progress lives in the store: a store that cannot be opened is
  // never replaced by a fresh one to play on.
  if (!eng::PlayerPrefs::OpenDefault()) {
    std::cerr << "tarnwick: the preference store in " << eng::DataDirectory::Path().string()
              << " cannot be opened (the reason is logged above); it was left as it is\n";
    return 1;
  }
  if (!cl->lang.empty()) {
    auto language = LanguageFromOption(cl->lang);
    if (!language) {
      std::cerr << "tarnwick: --lang '" << cl->lang << "' is not one of the game's languages\n" << CommandLine::Usage();
      return 2;
    }
    BaseFrame::BF_App::SaveLanguage(*language);  // the app object applies the stored language when it starts
  }
  // The in-process room takes the same seed from the options in MakeRoomService.
  if (cl->seed) eng::Random::InitState(*cl->seed);
  InstallDesktopDevice(cl->offline, cl->country, cl->deviceId);
  std::shared_ptr<IRoomService> rooms = MakeRoomService(*cl, error);
  if (!rooms) {
    std::cerr << "tarnwick: " << error << "\n";
    return 2;
  }
  RoomService::Set(std::move(rooms));
  auto games = std::make_shared<eng::LocalGamesService>(eng::DataDirectory::Path() / eng::LocalGamesService::kFileName);
  // Nobody can tap the account choice in a headless run: the default player signs in.
  if (cl->headless) games->SetHeadlessChoice(eng::GamesDatabase::kDefaultAccountId);
  eng::GamesService::Set(games);
  eng::Log::Info(eng::LogCategory::System, "Tarnwick starts");

  if (!cl->reelPattern.empty()) {
    // CommandLine::Parse keeps the pattern as text, so a malformed one is found only here.
    auto reel = ScriptedReel::Parse(cl->reelPattern, error);
    if (!reel) {
      std::cerr << "tarnwick: " << error << "\n" << CommandLine::Usage();
      return 2;
    }
    // Installed before the loop starts, so the script can act from the first frames on.
    reel->Install();
  }
  if (!cl->scene.empty()) {
    // Both --scene values load the same scene; this one only changes the page in front.
    if (cl->scene == "MultiReady_Ui") InGameDebugStart::frontPage = BaseFrame::ePageUi::MultiReady_Ui;
    InGameDebugStart::Register();
    eng::SceneManager::LoadScene(InGameDebugStart::kSceneName);
  } else {
    StartUpRoad::Register();
    eng::SceneManager::LoadScene(StartUpRoad::kFirstScene);
  }

  // The runner keeps a reference to the options, which live until main returns.
  int result = GameRunner(*cl).Run();
  eng::Engine::Shutdown();
  eng::GamesService::Reset();
  RoomService::Reset();
  // A windowed run has already done this before closing its window; a headless run with a
  // screenshot still has its offscreen renderer installed.
  eng::Graphics::Shutdown();
  eng::PlayerPrefs::Close();
  SDL_Quit();  // last: everything that drew or played through SDL has let go of it
  return result;
}
