/*
 * Signs the player in to the games service and passes achievements, scores and their screens on to
 * it. The service's answer to Login or SignInSilently goes to ProcessAuthentication, which stores
 * it in the player model and reports the level achievements. When no player model is registered
 * yet, the answer is logged and not stored.
 */
#include "platform/ZRPlatform.h"

#include <array>
#include <utility>

#include "data/define/DefineSettings.h"
#include "engine/device/Device.h"
#include "engine/games/GamesService.h"
#include "engine/services/Log.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"
#include "platform/GamesServiceIds.h"

namespace {

struct LevelAchievement {
  int level;
  const char* id;
};

// In the order they are reported.
constexpr std::array<LevelAchievement, 8> kLevelAchievements = {{
    {10, TARNWICK_ACHIEVEMENT_LEVEL_10}, {20, TARNWICK_ACHIEVEMENT_LEVEL_20}, {30, TARNWICK_ACHIEVEMENT_LEVEL_30},
    {40, TARNWICK_ACHIEVEMENT_LEVEL_40}, {50, TARNWICK_ACHIEVEMENT_LEVEL_50}, {60, TARNWICK_ACHIEVEMENT_LEVEL_60},
    {70, TARNWICK_ACHIEVEMENT_LEVEL_70}, {80, TARNWICK_ACHIEVEMENT_LEVEL_80},
}};

eng::IGamesService& Service() { return eng::GamesService::Get(); }

std::shared_ptr<PlayerViewModel> Player() {
  eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
  if (!ioc.IsRegistered<PlayerViewModel>()) return nullptr;
  return ioc.GetInstance<PlayerViewModel>();
}

void StoreAuthenticated(PlayerViewModel& player, bool authenticated) {
  player.PlayerBundle->GameInfo.m_isauthenticated = authenticated;
  player.SavePlatfromLogin();
}

}  // namespace

void ZRPlatform::Init() {
  isNowLogin = false;
  mAutoSaveName = kAutoSaveName;
  Service().Initialise({.savedGames = true, .debugLog = PlayGamesDebugLogsEnabled});
}

// The window is always portrait on the desktop, so the orientation needs no setting here.
void ZRPlatform::Login() {
  if (!eng::Device::Reachability().IsReachable()) return;
  isNowLogin = false;
  // A player who is already signed in skips ProcessAuthentication, so the stored flag and the
  // achievements stay untouched.
  if (Service().IsSignedIn()) {
    isNowLogin = true;
    return;
  }
  Service().Authenticate(false, [this](bool success) { ProcessAuthentication(success); });
}

void ZRPlatform::SignInSilently() {
  Service().Authenticate(true, [this](bool success) { ProcessAuthentication(success); });
}

void ZRPlatform::ProcessAuthentication(bool _success) {
  if (std::shared_ptr<PlayerViewModel> player = Player()) {
    StoreAuthenticated(*player, _success);
    if (_success) ReportLevelAchievements(player->GetLevel());
  } else {
    eng::Log::Warning(eng::LogCategory::Service, "Sign-in answer before the player model exists; flag not stored");
  }
  // Also set after a refused sign-in: it tells that an answer has come, not that it was a yes.
  isNowLogin = true;
}

// At level 35 this reports the achievements for 10, 20 and 30, and does so again at each
// successful sign-in.
void ZRPlatform::ReportLevelAchievements(int level) {
  for (const LevelAchievement& achievement : kLevelAchievements)
    if (level >= achievement.level) ReportProgress(achievement.id, 100.0, [](bool) {});
}

void ZRPlatform::SignOut() {
  // Returning here leaves the stored flag as it was, so Authenticeated can still sign the player
  // in again.
  if (!Service().IsSignedIn()) return;
  Service().SignOut();
  if (std::shared_ptr<PlayerViewModel> player = Player()) StoreAuthenticated(*player, false);
}

bool ZRPlatform::Authenticated() const { return Service().IsSignedIn(); }

// True means the stored flag was set and Login was called, not that the service has accepted the
// player.
bool ZRPlatform::Authenticeated() {
  std::shared_ptr<PlayerViewModel> player = Player();
  if (!player || !player->PlayerBundle->GameInfo.m_isauthenticated) return false;
  Login();
  return true;
}

void ZRPlatform::ReportProgress(const std::string& id, double progress, ReportCallback callback) {
  Service().ReportProgress(id, progress, std::move(callback));
}

void ZRPlatform::ReportScore(std::int64_t Score, const std::string& board, ReportCallback callback) {
  // When signed out, the callback is not called, so a caller must not wait for it.
  if (!Service().IsSignedIn()) return;
  Service().ReportScore(board, Score, std::move(callback));
}

void ZRPlatform::ShowLeaderboard() {
  Login();
  Service().ShowLeaderboard(TARNWICK_LEADERBOARD_WORLD);
}

void ZRPlatform::ShowAchievements() {
  Login();
  Service().ShowAchievements();
}

void ZRPlatform::ShowMultiLeaderboard() { Service().ShowLeaderboard(TARNWICK_LEADERBOARD_MULTI); }
