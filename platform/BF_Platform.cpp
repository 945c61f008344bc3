/*
 * Passes progress and screen requests on to the platform and games services, keeps the cloud text
 * in memory and turns room events into log lines. Progress goes to ZRPlatform, while the
 * leaderboard and achievement screens are opened through GamesService. When peers join, leave or
 * disconnect, the event is logged first and then announced through didSetMultiPlayersInfo, which
 * may be unset. The other room events end at the log.
 */
#include "platform/BF_Platform.h"

#include <utility>

#include "data/define/DefineSettings.h"
#include "engine/games/GamesService.h"
#include "engine/routine/Waits.h"
#include "engine/services/Log.h"
#include "platform/ZRPlatform.h"

namespace {

void LogLine(const std::string& text) { eng::Log::Info(eng::LogCategory::Service, text); }

}  // namespace

void BF_Platform::ReportProgress(const std::string& id, double progress, std::function<void(bool)> callback) {
  ZRPlatform::Instance().ReportProgress(id, progress, std::move(callback));
}

// An empty callback leaves an earlier didResultCloudSave in place, whereas the text is replaced on
// each call.
void BF_Platform::SaveCloudData(const std::string& text, std::function<void(bool)> callback) {
  LogLine("[BF_Platform] SaveCloudData data.length: " + std::to_string(text.size()) + " _data: " + text);
  strCloudData = text;
  if (callback) didResultCloudSave = std::move(callback);
}

void BF_Platform::Init() {
  if (bInit) return;
  LogLine("[BF_Platform] Init");
  bInitICloud = false;
  bInit = true;
}

void BF_Platform::ShowLeaderboard() { eng::GamesService::Get().ShowLeaderboard(TARNWICK_LEADERBOARD_WORLD); }

void BF_Platform::ShowMultiLeaderboard() { eng::GamesService::Get().ShowLeaderboard(TARNWICK_LEADERBOARD_MULTI); }

void BF_Platform::ShowAchievements() { eng::GamesService::Get().ShowAchievements(); }

// A peer without an id gets an empty line, so the lines after the heading still match its count.
void BF_Platform::LogPeers(const std::string& event, const PeerIds& ids) {
  LogLine("############## " + event + " " + std::to_string(ids.size()));
  for (const auto& id : ids) LogLine(id.value_or(""));
}

void BF_Platform::OnActionPeerJoined(const PeerIds& ids) {
  LogPeers("OnActionPeerJoined", ids);
  if (didSetMultiPlayersInfo) didSetMultiPlayersInfo();
}

void BF_Platform::OnActionPeerLeft(const PeerIds& ids) {
  LogPeers("OnActionPeerLeft", ids);
  if (didSetMultiPlayersInfo) didSetMultiPlayersInfo();
}

void BF_Platform::OnActionPeersDisconnected(const PeerIds& ids) {
  LogPeers("OnActionPeersDisconnected", ids);
  if (didSetMultiPlayersInfo) didSetMultiPlayersInfo();
}

void BF_Platform::OnActionPeersConnected(const PeerIds& ids) { LogPeers("OnActionPeersConnected", ids); }

void BF_Platform::OnActionRoomAutomatching() { LogLine("############## OnActionRoomAutomatching"); }

void BF_Platform::OnActionRoomConnecting() { LogLine("############## OnActionRoomConnecting"); }

void BF_Platform::ActionNewGameSaveRequest() {
  LogLine("[BF_Platform] ActionNewGameSaveRequest New  Game Save Requested, Creating new save..");
}

void BF_Platform::PostWithScreenShot(Callback callback) { StartRoutine(PostScreenshot(std::move(callback))); }

// The callback is taken by value because the routine goes on after the call that started it: the
// parameter stays in the routine's frame over the wait, where a reference could dangle.
eng::Routine BF_Platform::PostScreenshot(Callback callback) {
  co_await eng::WaitForEndOfFrame{};
  LogLine("**************************[BF_Platform] PostScreenshot 3");
  LogLine("**************************[BF_Platform] PostScreenshot msg: Best Game!\n");
  if (callback) callback();
}
