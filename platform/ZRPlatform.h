#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "frame/global/Singleton.h"

// The one place the game talks to the games service: sign-in, achievements and leaderboards,
// and the analytics and app-event call points (empty until an analytics service fills them).
// Sign-in is never required: calls that need a player quietly do nothing without one.
class ZRPlatform : public Singleton<ZRPlatform> {
 public:
  using ReportCallback = std::function<void(bool success)>;

  static constexpr const char* kAutoSaveName = "ZRAutosaved_v3";
  static constexpr bool PlayGamesDebugLogsEnabled = true;

  // Start-up step: not logged in, the cloud auto-save name set, the service set up with saved games.
  void Init();
  // End of the app object's bindings: the cloud record is read from the live store.
  void CloudInit();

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
  bool mAuthenticating = false;  // the lobby's silent sign-in has run in this process
  int cloudInitCount = 0;        // how often the bindings asked for the cloud record

 private:
  void ReportLevelAchievements(int level);
};
