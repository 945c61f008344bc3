#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/games/SavedGameMetadata.h"
#include "engine/games/SavedGameStatus.h"
#include "frame/global/Singleton.h"

class ZRCloudeSaveLoad;

namespace eng {
class GamesServicePump;
}

// The one place the game talks to the games service: sign-in, achievements and leaderboards,
// the cloud save in the saved game "ZRAutosaved_v3", and the analytics and app-event call points
// (empty until an analytics service fills them). Sign-in is never required: calls that need a
// player quietly do nothing without one.
//
// A cloud request ends with exactly one of mCloudSave, mCloudLoad or mCloudFail (mCloudFail with
// mCloudLoad when the saved game was empty); the menu polls them once a frame. A request the
// service never answers fails after kCloudTimeOutSeconds of real time, and its late answer is
// ignored.
class ZRPlatform : public Singleton<ZRPlatform> {
 public:
  using ReportCallback = std::function<void(bool success)>;

  static constexpr const char* kAutoSaveName = "ZRAutosaved_v3";
  static constexpr bool PlayGamesDebugLogsEnabled = true;

  // Start-up step: not logged in, the cloud auto-save name set, the service set up with saved games.
  void Init();
  // End of the app object's bindings: the cloud record is read from the live store.
  void CloudInit();

  static constexpr double kCloudTimeOutSeconds = 30;
  // Saves the local store into the record and the record into the saved game.
  void AutoSave();
  void SaveToCloud(const std::string& filename);
  // Reads the saved game and merges it into the live store.
  void AutoLoad();
  void LoadFromCloud(const std::string& filename);
  // Parses a loaded text and merges it: false, with nothing changed, for an empty or refused
  // text or a merge that could not be stored.
  bool ProcessCloudData(const std::string& cloudData);
  void SavedGameSelected(eng::SavedGameStatus status, const eng::SavedGameMetadata& game);
  void SavedGameOpened(eng::SavedGameStatus status, const eng::SavedGameMetadata& game);
  void SavedGameLoaded(eng::SavedGameStatus status, const std::optional<std::string>& data);
  void SavedGameWritten(eng::SavedGameStatus status, const eng::SavedGameMetadata& game);
  // The cover of the saved game: the whole screen as PNG bytes.
  void CaptureScreenshot();
  // Whether a cloud request waits for the service.
  bool CloudRequestPending() const { return cloudRequest_.has_value(); }

  // With a network: takes a player already signed in, or asks the player to sign in.
  void Login();
  // Sign-in without any screen; the answer goes to ProcessAuthentication.
  void SignInSilently();
  // Stores the outcome in the player's authenticated flag; a signed-in player gets the level
  // achievements the level has reached.
  void ProcessAuthentication(bool _success);
  void SignOut();
  // Whether the games service's player is signed in.
  bool Authenticated() const;
  // Signs in again when the stored flag says the player was; returns the flag.
  bool Authenticeated();
  bool Authenticating() const { return mAuthenticating; }

  void ReportProgress(const std::string& id, double progress, ReportCallback callback);
  // Only while signed in.
  void ReportScore(std::int64_t Score, const std::string& board, ReportCallback callback);
  void ShowLeaderboard();
  void ShowAchievements();
  // The leaderboard screen without signing in first.
  void ShowMultiLeaderboard();

  // Analytics and app events: call points with no effect.
  void AnalyticsLogScreen(const std::string&) {}
  void NewAnalyticsLogScreen(const std::string&) {}
  void OnFBInitComplete() {}
  void FBAppEvent_AchievedLevel(const std::string&) {}
  void FBAppEvent_MapSelect(const std::string&) {}
  void FBAppEvent_InContents(const std::string&) {}
  void FBAppEvent_CompletedTutorial() {}
  void FBAppEvent_Purchased(const std::string&) {}
  void FBAppEvent_SpentCredits(const std::string&) {}
  void FBAppEvent_Contents(const std::string&) {}
  void FBAppEvent_BuyNeedle(const std::string&) {}
  void FBAppEvent_BuyRod(const std::string&) {}
  void FBAppEvent_BuyReel(const std::string&) {}
  void FBAppEvent_BuyLure(const std::string&) {}
  void FBAppEvent_BuyLine(const std::string&) {}
  void FBAppEvent_BuyFeed() {}
  void FBAppEvent_BuyMCoinShop(const std::string&) {}
  void FBAppEvent_BuyTreasure() {}
  void FBAppEvent_SmeltingRod() {}
  void FBAppEvent_SmeltingReel() {}
  void FBAppEvent_SmeltingLure() {}
  void FBAppEvent_SmeltingLine() {}

  bool isNowLogin = false;
  std::string mAutoSaveName;
  std::shared_ptr<ZRCloudeSaveLoad> mProgress;  // the live cloud record
  bool mSaving = false;      // the current request is a save, not a load
  bool mCloudLoad = false;   // a load has completed (with mCloudFail: the saved game was empty)
  bool mCloudSave = false;   // a save has been written
  bool mCloudFail = false;   // the current request failed
  std::vector<std::uint8_t> mScreenImage;  // PNG cover, taken at the first save and kept
  // The menu's busy backdrop while a request runs (MenuViewController.OnPurchase); the menu
  // installs it and ignores it while it is not open.
  std::function<void(bool shown)> showMenuBusy;
  bool mAuthenticating = false;  // the lobby's silent sign-in has run in this process
  int cloudInitCount = 0;        // how often the bindings asked for the cloud record

 private:
  void ReportLevelAchievements(int level);
  // Clears the outcome flags and starts the time-out watch; false (with mCloudFail and a
  // sign-in started) when nobody is signed in.
  bool BeginCloudRequest(bool saving);
  void EndCloudRequest();
  void FailCloudRequest(const std::string& why);
  void WatchCloudRequest();
  // A service callback that reaches `handler` only while its request is the one still waiting.
  template <class... Args>
  std::function<void(Args...)> Answer(void (ZRPlatform::*handler)(Args...));
  bool IsWaitingFor(std::uint32_t request) const;

  struct CloudRequest {
    std::uint32_t id;
    double startedAt;  // real seconds since start-up
  };
  std::optional<CloudRequest> cloudRequest_;
  std::uint32_t cloudRequestCount_ = 0;
  eng::Ref<eng::GamesServicePump> cloudWatch_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // answers and the watch outlive nothing of this
};
