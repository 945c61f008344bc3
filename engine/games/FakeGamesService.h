/*
 * A games service held in memory that runs each callback before the call returns and logs requests
 * as text in `calls`, in order. Whether most requests succeed depends on `user`, which
 * Authenticate sets, SignOut clears and a caller may also set directly. Reported progress, scores
 * and saved data are not kept, so loads come back empty even when they succeed.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/games/IGamesService.h"

namespace eng {

// Records every request; sign-in answers at once with `signInSucceeds` and the account set here.
class FakeGamesService : public IGamesService {
 public:
  std::vector<std::string> calls;  // "authenticate silent", "progress ID 100", "score BOARD 5", ...
  std::optional<GamesAccount> user;
  bool signInSucceeds = true;
  GamesAccount account{"FAKEPLAYER", "Fake Player"};

  void Initialise(const Configuration& configuration) override {
    calls.push_back(std::string("initialise") + (configuration.savedGames ? " saved-games" : ""));
  }
  void Authenticate(bool silent, Done done) override {
    calls.push_back(silent ? "authenticate silent" : "authenticate");
    // Set before the callback runs, so the callback already sees the player signed in. A failed
    // sign-in leaves an earlier user in place.
    if (signInSucceeds) user = account;
    if (done) done(signInSucceeds);
  }
  void SignOut() override {
    calls.push_back("sign out");
    user.reset();
  }
  bool IsSignedIn() const override { return user.has_value(); }
  std::optional<GamesAccount> CurrentUser() const override { return user; }
  void ReportProgress(const std::string& id, double percent, Done done) override {
    // The cast drops the fraction, so 99.9 is logged as 99.
    calls.push_back("progress " + id + " " + std::to_string(static_cast<int>(percent)));
    if (done) done(user.has_value());
  }
  void LoadAchievements(Achievements done) override {
    calls.push_back("achievements");
    if (done) done(user.has_value(), {});
  }
  void ReportScore(const std::string& board, std::int64_t score, Done done) override {
    calls.push_back("score " + board + " " + std::to_string(score));
    if (done) done(user.has_value());
  }
  void LoadScores(const std::string& board, Scores done) override {
    calls.push_back("scores " + board);
    if (done) done(user.has_value(), {});
  }
  void WriteSavedGame(const std::string& name, const std::string&, Done done) override {
    calls.push_back("write " + name);
    if (done) done(user.has_value());
  }
  void ReadSavedGame(const std::string& name, SavedGame done) override {
    calls.push_back("read " + name);
    // Signed in, this reports success with no data, the answer for a name that was never saved.
    if (done) done(user.has_value(), std::nullopt);
  }
  void OpenSavedGame(const std::string& fileName, SavedGameOpened done) override {
    calls.push_back("open " + fileName);
    // Only the file name is filled in; the other fields keep their defaults.
    SavedGameMetadata game;
    game.fileName = fileName;
    if (done) done(user ? SavedGameStatus::Success : SavedGameStatus::NotAuthorized, game);
  }
  void ShowSavedGameChooser(const std::string& title, int, bool, bool, SavedGameOpened done) override {
    calls.push_back("chooser " + title);
    // Acts as a player who closes the chooser, whether signed in or not.
    if (done) done(SavedGameStatus::Canceled, {});
  }
  void CommitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate&, const std::string&,
                       SavedGameOpened done) override {
    calls.push_back("commit " + game.fileName);
    // Hands back the metadata it was given, with no new version and nothing taken from the update.
    if (done) done(user ? SavedGameStatus::Success : SavedGameStatus::NotAuthorized, game);
  }
  void ReadSavedGameData(const SavedGameMetadata& game, SavedGameData done) override {
    calls.push_back("read data " + game.fileName);
    if (done) done(user ? SavedGameStatus::Success : SavedGameStatus::NotAuthorized, std::nullopt);
  }
  // Has no callback, so the log entry is the only effect.
  void ShowLeaderboard(const std::string& board) override { calls.push_back("show leaderboard " + board); }
  void ShowAchievements() override { calls.push_back("show achievements"); }
};

}  // namespace eng
