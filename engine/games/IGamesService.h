#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/games/AchievementState.h"
#include "engine/games/GamesAccount.h"
#include "engine/games/LeaderboardScore.h"
#include "engine/games/SavedGameMetadata.h"
#include "engine/games/SavedGameStatus.h"
#include "engine/games/SavedGameUpdate.h"

namespace eng {

// The phone's games service: accounts, achievements, leaderboards and saved games. Every answer
// arrives through its callback on a later frame, on the main thread, as a real service's does;
// a request that needs a signed-in player fails while nobody is signed in.
class IGamesService {
 public:
  using Done = std::function<void(bool success)>;
  using Achievements = std::function<void(bool success, std::vector<AchievementState>)>;
  using Scores = std::function<void(bool success, std::vector<LeaderboardScore>)>;
  using SavedGame = std::function<void(bool success, std::optional<std::string> data)>;
  using SavedGameOpened = std::function<void(SavedGameStatus status, SavedGameMetadata game)>;
  using SavedGameData = std::function<void(SavedGameStatus status, std::optional<std::string> data)>;

  struct Configuration {
    bool savedGames = false;  // saved-game requests fail unless enabled
    bool debugLog = false;    // every request is logged
  };

  virtual ~IGamesService() = default;

  virtual void Initialise(const Configuration& configuration) = 0;
  // silent: only an account that stayed signed in is taken; otherwise the player chooses.
  virtual void Authenticate(bool silent, Done done) = 0;
  virtual void SignOut() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::optional<GamesAccount> CurrentUser() const = 0;

  // Progress in percent; 100 or more unlocks the achievement, once.
  virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
  virtual void LoadAchievements(Achievements done) = 0;
  // A leaderboard keeps each player's best: a lower score leaves it as it was.
  virtual void ReportScore(const std::string& board, std::int64_t score, Done done) = 0;
  // Every player's best on the board, best first.
  virtual void LoadScores(const std::string& board, Scores done) = 0;
  virtual void WriteSavedGame(const std::string& name, const std::string& data, Done done) = 0;
  // No data (and success) when nothing is saved under the name.
  virtual void ReadSavedGame(const std::string& name, SavedGame done) = 0;

  // The saved-games client: open by name (created when missing) with the conflict rule "the copy
  // played longest wins"; the chooser of at most `maxEntries` saved games; a commit of new data
  // and description to an opened game; a read of an opened game's data (none when empty).
  virtual void OpenSavedGame(const std::string& fileName, SavedGameOpened done) = 0;
  virtual void ShowSavedGameChooser(const std::string& title, int maxEntries, bool allowCreate, bool allowDelete,
                                    SavedGameOpened done) = 0;
  virtual void CommitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update, const std::string& data,
                               SavedGameOpened done) = 0;
  virtual void ReadSavedGameData(const SavedGameMetadata& game, SavedGameData done) = 0;

  // The service's own screens.
  virtual void ShowLeaderboard(const std::string& board) = 0;
  virtual void ShowAchievements() = 0;
};

}  // namespace eng
