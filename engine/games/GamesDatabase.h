#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/games/AchievementState.h"
#include "engine/games/GamesAccount.h"
#include "engine/games/LeaderboardScore.h"
#include "engine/games/SavedGameMetadata.h"
#include "engine/games/SavedGameUpdate.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The local games service's own SQLite file: accounts, the remembered sign-in, achievements,
// leaderboard bests and saved games. Each write is its own committed transaction; every SQLite
// failure is logged and reported through the result, never thrown. All values are bound.
class GamesDatabase {
 public:
  // The mark of our file: PRAGMA application_id ("TrnG").
  static constexpr std::int32_t kApplicationId = 0x54726E47;
  // The local accounts a fresh file starts with: the player and a second one to switch to.
  static constexpr const char* kDefaultAccountId = "LOCALPLAYER1";
  static constexpr const char* kSecondAccountId = "LOCALPLAYER2";

  // Opens or creates the file. A file SQLite finds corrupt is moved aside byte for byte to
  // "<name>.corrupt-<UTC time>" and a fresh one started; a locked, unreadable or foreign file is
  // left untouched and nothing is returned. Either way one line says what happened.
  static std::unique_ptr<GamesDatabase> Open(const std::filesystem::path& file, int busyTimeoutMs);

  ~GamesDatabase();
  GamesDatabase(const GamesDatabase&) = delete;
  GamesDatabase& operator=(const GamesDatabase&) = delete;

  std::optional<std::vector<GamesAccount>> Accounts();
  // The account that stays signed in between runs, if any.
  std::optional<std::string> RememberedAccount();
  bool Remember(const std::optional<std::string>& accountId);

  bool ReportProgress(const std::string& accountId, const std::string& achievementId, double percent);
  std::optional<std::vector<AchievementState>> Achievements(const std::string& accountId);
  bool ReportScore(const std::string& accountId, const std::string& board, std::int64_t score);
  std::optional<std::vector<LeaderboardScore>> Scores(const std::string& board);
  bool WriteSavedGame(const std::string& accountId, const std::string& name, const std::string& data);
  // Outer empty: the read failed; inner empty: nothing saved under the name.
  std::optional<std::optional<std::string>> ReadSavedGame(const std::string& accountId, const std::string& name);
  // The saved game's description as stored now; version 0 when nothing is stored under the name.
  std::optional<SavedGameMetadata> SavedGameInfo(const std::string& accountId, const std::string& name);
  // The account's saved games, most recently committed first.
  std::optional<std::vector<SavedGameMetadata>> SavedGames(const std::string& accountId);
  // Stores data and description in one transaction and returns what is stored afterwards. A commit
  // made from an older version than the stored one is a conflict: the copy with the longer played
  // time stays (the stored one on a tie).
  std::optional<SavedGameMetadata> CommitSavedGame(const std::string& accountId, const SavedGameMetadata& opened,
                                                   const SavedGameUpdate& update, const std::string& data);
  bool DeleteSavedGame(const std::string& accountId, const std::string& name);

 private:
  using Binder = std::function<void(sqlite3_stmt*)>;
  using RowReader = std::function<void(sqlite3_stmt*)>;

  explicit GamesDatabase(sqlite3* connection);
  static bool SetAside(const std::filesystem::path& file);
  bool Prepare(const std::filesystem::path& file);
  bool Transaction(const std::function<bool()>& writes, const char* what);
  bool Run(const char* sql, const Binder& bind, const RowReader& row, const char* what);
  std::string ErrorText() const;

  sqlite3* connection_;
};

}  // namespace eng
