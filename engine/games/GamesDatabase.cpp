/*
 * Keeps the state of a local games service in one SQLite file: accounts, the remembered sign-in,
 * achievements, best scores and saved games. Open checks the file, moves a damaged one aside to
 * start afresh, and has Prepare recognise or set up the contents. Apart from rollbacks, statements
 * go through Run, which binds, steps and logs failures. List queries return nullopt for a failed
 * read and an empty list for no rows. Changes that must hit the saved-game data and its
 * description together go through Transaction.
 */
#include "engine/games/GamesDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/services/Log.h"

namespace eng {

namespace {

// The order here becomes the seq column, which orders the account list and breaks ties on a
// leaderboard.
const GamesAccount kSeedAccounts[] = {{GamesDatabase::kDefaultAccountId, "Player"},
                                      {GamesDatabase::kSecondAccountId, "Second Player"}};

// The keys carry rules the queries rely on: session can hold only the row with slot 0, so one
// sign-in at most, and scores holds one row for each account and board. The upserts below need
// these keys for their ON CONFLICT clauses.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, seq INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS session(slot INTEGER PRIMARY KEY CHECK(slot = 0), account TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS achievements(account TEXT NOT NULL, id TEXT NOT NULL, percent REAL NOT NULL,"
    " unlocked INTEGER NOT NULL, PRIMARY KEY(account, id))",
    "CREATE TABLE IF NOT EXISTS scores(account TEXT NOT NULL, board TEXT NOT NULL, score INTEGER NOT NULL,"
    " PRIMARY KEY(account, board))",
    "CREATE TABLE IF NOT EXISTS saved_games(account TEXT NOT NULL, name TEXT NOT NULL, data BLOB NOT NULL,"
    " PRIMARY KEY(account, name))",
};

// Added after the first files were made, so it is also created in files that lack it.
constexpr const char* kSavedGameInfoSchema =
    "CREATE TABLE IF NOT EXISTS saved_game_info(account TEXT NOT NULL, name TEXT NOT NULL, played_ms INTEGER NOT NULL,"
    " description TEXT NOT NULL, cover BLOB NOT NULL, version INTEGER NOT NULL, PRIMARY KEY(account, name))";

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive the call. Passing
// the length keeps zero bytes inside the text.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Reads text and blobs alike by length, so zero bytes survive. SQLite gives a null pointer for
// NULL or an empty blob, and both become an empty string.
std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// Extended result codes keep the basic code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

// The format has no colons or spaces, which suits a file name, and sorts by time as plain text.
std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// What a first look at an existing file finds.
enum class Verdict { Sound, Damaged, Unusable };

}  // namespace

// Takes over the connection, which the destructor closes.
GamesDatabase::GamesDatabase(sqlite3* connection) : connection_(connection) {}

GamesDatabase::~GamesDatabase() { sqlite3_close_v2(connection_); }

std::string GamesDatabase::ErrorText() const { return sqlite3_errmsg(connection_); }

std::unique_ptr<GamesDatabase> GamesDatabase::Open(const std::filesystem::path& file, int busyTimeoutMs) {
  // The second round runs only after a damaged file was moved away, and then creates a new one.
  // Damage found again ends the attempt.
  for (int attempt = 0; attempt < 2; ++attempt) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before the code is looked at, because SQLite usually returns a handle even when
    // opening fails, and that handle must be closed. It also supplies the error text.
    std::unique_ptr<GamesDatabase> database(new GamesDatabase(connection));
    if (code != SQLITE_OK) {
      Log::Error(LogCategory::Service, "Games service database " + file.string() + " cannot be opened (" +
                                           database->ErrorText() + "); left as it is, the service is unavailable");
      return nullptr;
    }
    // Set before the first statement, so that the check already waits for a lock held elsewhere.
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    std::string check;
    bool damaged = false;
    // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first
    // is enough to decide.
    const bool read = database->Run("PRAGMA quick_check", nullptr,
                                    [&](sqlite3_stmt* row) { if (check.empty()) check = ColumnText(row, 0); },
                                    "check");
    // The error code belongs to the latest call on the connection, so it is read before anything
    // else is run.
    if (!read) damaged = IsDamage(sqlite3_errcode(connection));
    else damaged = check != "ok";
    // A failure that is not damage, such as a lock held too long, must not get a good file moved
    // aside.
    if (!read && !damaged) {
      Log::Error(LogCategory::Service, "Games service database " + file.string() + " cannot be read (" +
                                           database->ErrorText() + "); left as it is, the service is unavailable");
      return nullptr;
    }
    if (!damaged) return database->Prepare(file) ? std::move(database) : nullptr;
    // Closes the connection first, so SQLite is done with the file and its side files before they
    // are renamed.
    database.reset();
    if (attempt > 0 || !SetAside(file)) return nullptr;
  }
  return nullptr;
}

bool GamesDatabase::SetAside(const std::filesystem::path& file) {
  const std::string suffix = ".corrupt-" + UtcStamp();
  const std::filesystem::path kept = file.string() + suffix;
  std::error_code error;
  std::filesystem::rename(file, kept, error);
  if (error) {
    Log::Error(LogCategory::Service, "Games service database " + file.string() +
                                         " is damaged and cannot be moved aside (" + error.message() +
                                         "); left as it is, the service is unavailable");
    return false;
  }
  // The side files belong to the damaged database. Left behind, they would sit next to the new
  // file under the names SQLite looks for.
  for (const char* side : {"-wal", "-shm"}) {
    std::error_code ignored;  // absent side files are the usual case
    std::filesystem::rename(file.string() + side, kept.string() + side, ignored);
  }
  Log::Warning(LogCategory::Service, "Games service database " + file.string() + " is damaged; kept as " +
                                         kept.string() + " and started afresh");
  return true;
}

// Sorts the file into one of three cases by its application id and its schema: the id matches and
// it is ours; the id is 0 and there are no tables, so it is new; anything else is refused
// untouched.
bool GamesDatabase::Prepare(const std::filesystem::path& file) {
  std::int64_t applicationId = 0;
  std::int64_t tables = 0;
  bool ok = Run("PRAGMA application_id", nullptr, [&](sqlite3_stmt* row) { applicationId = sqlite3_column_int64(row, 0); },
                "read the mark") &&
            Run("SELECT count(*) FROM sqlite_master", nullptr, [&](sqlite3_stmt* row) { tables = sqlite3_column_int64(row, 0); },
                "read the schema");
  // An id of 0 is what SQLite reports for a file nobody marked, so tables without a mark also
  // count as foreign.
  if (ok && applicationId != kApplicationId && (applicationId != 0 || tables != 0)) {
    Log::Error(LogCategory::Service, "Games service database " + file.string() +
                                         " belongs to another program; left as it is, the service is unavailable");
    return false;
  }
  if (ok && tables == 0) {
    // The switch to the write-ahead log has to come before BEGIN, since SQLite cannot change into
    // that mode inside a transaction.
    ok = Run("PRAGMA journal_mode=WAL", nullptr, nullptr, "use the write-ahead log") &&
         Run("BEGIN IMMEDIATE", nullptr, nullptr, "start");
    // Once a step fails, `ok` keeps the remaining ones from running, down to the COMMIT.
    for (const char* sql : kSchema) ok = ok && Run(sql, nullptr, nullptr, "create the tables");
    int seq = 0;
    for (const GamesAccount& account : kSeedAccounts) {
      ok = ok && Run("INSERT INTO accounts(id, name, seq) VALUES(?1, ?2, ?3)",
                     [&](sqlite3_stmt* s) {
                       BindText(s, 1, account.id);
                       BindText(s, 2, account.displayName);
                       sqlite3_bind_int(s, 3, seq++);
                     },
                     nullptr, "add the local accounts");
    }
    ok = ok && Run("PRAGMA application_id = 1416785479", nullptr, nullptr, "mark the file") &&
         Run("COMMIT", nullptr, nullptr, "commit");
    // Called directly rather than through Run, so no warning is logged when the failure came
    // before BEGIN and there is nothing to roll back.
    if (!ok) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  // Runs for existing files as well, where it does nothing if the table is there.
  ok = ok && Run(kSavedGameInfoSchema, nullptr, nullptr, "create the saved-game descriptions");
  if (!ok)
    Log::Error(LogCategory::Service, "Games service database " + file.string() +
                                         " cannot be set up; left as it is, the service is unavailable");
  return ok;
}

// Runs one statement to its end. An empty `bind` or `row` is skipped. Rows are handed over as they
// arrive, so a failure midway leaves the caller with part of them; that is why callers check the
// result before using what they collected. `what` completes the log text "cannot ...".
bool GamesDatabase::Run(const char* sql, const Binder& bind, const RowReader& row, const char* what) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
  if (code == SQLITE_OK) {
    if (bind) bind(statement);
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
      if (row) row(statement);
  }
  // Needed on every path; SQLite accepts a null statement here, which is what a failed prepare
  // leaves.
  sqlite3_finalize(statement);
  if (code == SQLITE_DONE || code == SQLITE_OK) return true;
  Log::Warning(LogCategory::Service, std::string("Games service database: cannot ") + what + " (" + ErrorText() + ")");
  return false;
}

std::optional<std::vector<GamesAccount>> GamesDatabase::Accounts() {
  std::vector<GamesAccount> accounts;
  const bool ok = Run("SELECT id, name FROM accounts ORDER BY seq", nullptr,
                      [&](sqlite3_stmt* row) { accounts.push_back({ColumnText(row, 0), ColumnText(row, 1)}); },
                      "read the accounts");
  return ok ? std::optional(accounts) : std::nullopt;
}

// Gives nullopt both when nobody is remembered and when the read fails; the log tells the two
// apart.
std::optional<std::string> GamesDatabase::RememberedAccount() {
  std::optional<std::string> account;
  Run("SELECT account FROM session WHERE slot = 0", nullptr, [&](sqlite3_stmt* row) { account = ColumnText(row, 0); },
      "read the sign-in");
  return account;
}

// Every sign-in is written to slot 0, so a new one replaces the last instead of adding a row. No
// account means the row is deleted.
bool GamesDatabase::Remember(const std::optional<std::string>& accountId) {
  if (!accountId) return Run("DELETE FROM session", nullptr, nullptr, "forget the sign-in");
  return Run("INSERT INTO session(slot, account) VALUES(0, ?1) ON CONFLICT(slot) DO UPDATE SET account = excluded.account",
             [&](sqlite3_stmt* s) { BindText(s, 1, *accountId); }, nullptr, "remember the sign-in");
}

// In the update, the bare column is the stored value and `excluded` the new one. With 60 stored, a
// report of 40 leaves 60, and a report of 130 stores 100 and unlocks.
bool GamesDatabase::ReportProgress(const std::string& accountId, const std::string& achievementId, double percent) {
  // Progress never goes back, and an unlocked achievement stays unlocked.
  return Run("INSERT INTO achievements(account, id, percent, unlocked) VALUES(?1, ?2, min(?3, 100), ?3 >= 100) "
             "ON CONFLICT(account, id) DO UPDATE SET percent = max(percent, excluded.percent), "
             "unlocked = max(unlocked, excluded.unlocked)",
             [&](sqlite3_stmt* s) {
               BindText(s, 1, accountId);
               BindText(s, 2, achievementId);
               sqlite3_bind_double(s, 3, percent);
             },
             nullptr, "store the achievement");
}

std::optional<std::vector<AchievementState>> GamesDatabase::Achievements(const std::string& accountId) {
  std::vector<AchievementState> states;
  const bool ok = Run("SELECT id, percent, unlocked FROM achievements WHERE account = ?1 ORDER BY id",
                      [&](sqlite3_stmt* s) { BindText(s, 1, accountId); },
                      [&](sqlite3_stmt* row) {
                        states.push_back({ColumnText(row, 0), sqlite3_column_double(row, 1),
                                          sqlite3_column_int(row, 2) != 0});
                      },
                      "read the achievements");
  return ok ? std::optional(states) : std::nullopt;
}

// Keeps the higher score: 500 followed by 300 stays 500, and the call still succeeds.
bool GamesDatabase::ReportScore(const std::string& accountId, const std::string& board, std::int64_t score) {
  return Run("INSERT INTO scores(account, board, score) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(account, board) DO UPDATE SET score = max(score, excluded.score)",
             [&](sqlite3_stmt* s) {
               BindText(s, 1, accountId);
               BindText(s, 2, board);
               sqlite3_bind_int64(s, 3, score);
             },
             nullptr, "store the score");
}

// The join supplies the display name and leaves out scores whose account is not in the accounts
// table.
std::optional<std::vector<LeaderboardScore>> GamesDatabase::Scores(const std::string& board) {
  std::vector<LeaderboardScore> scores;
  const bool ok = Run("SELECT s.account, a.name, s.score FROM scores s JOIN accounts a ON a.id = s.account "
                      "WHERE s.board = ?1 ORDER BY s.score DESC, a.seq",
                      [&](sqlite3_stmt* s) { BindText(s, 1, board); },
                      [&](sqlite3_stmt* row) {
                        // Counts the rows read so far, so the first gets rank 1. Equal scores get
                        // different ranks, with the lower seq first.
                        const int rank = static_cast<int>(scores.size()) + 1;
                        scores.push_back({ColumnText(row, 0), ColumnText(row, 1), sqlite3_column_int64(row, 2), rank});
                      },
                      "read the leaderboard");
  return ok ? std::optional(scores) : std::nullopt;
}

// Replaces the data only. The description and version live in the other table and are written by
// CommitSavedGame.
bool GamesDatabase::WriteSavedGame(const std::string& accountId, const std::string& name, const std::string& data) {
  return Run("INSERT INTO saved_games(account, name, data) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(account, name) DO UPDATE SET data = excluded.data",
             [&](sqlite3_stmt* s) {
               BindText(s, 1, accountId);
               BindText(s, 2, name);
               sqlite3_bind_blob(s, 3, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
             },
             nullptr, "write the saved game");
}

// Has three outcomes: an empty outer optional for a failed read, an empty inner one when nothing
// is saved under the name, and otherwise the data, which may be an empty string.
std::optional<std::optional<std::string>> GamesDatabase::ReadSavedGame(const std::string& accountId,
                                                                       const std::string& name) {
  std::optional<std::string> data;
  const bool ok = Run("SELECT data FROM saved_games WHERE account = ?1 AND name = ?2",
                      [&](sqlite3_stmt* s) {
                        BindText(s, 1, accountId);
                        BindText(s, 2, name);
                      },
                      [&](sqlite3_stmt* row) { data = ColumnText(row, 0); }, "read the saved game");
  // Spelled out: CTAD would take the inner optional and turn a failed read into "nothing saved".
  return ok ? std::optional<std::optional<std::string>>(data) : std::nullopt;
}

// Commits only if `writes` returns true. BEGIN IMMEDIATE takes the write lock at the start, so
// what `writes` reads cannot be changed by another connection before it writes. It cannot be
// nested, as SQLite refuses a BEGIN inside a transaction.
bool GamesDatabase::Transaction(const std::function<bool()>& writes, const char* what) {
  if (!Run("BEGIN IMMEDIATE", nullptr, nullptr, what)) return false;
  if (writes() && Run("COMMIT", nullptr, nullptr, what)) return true;
  // Reached when `writes` gave up or the commit failed; in both cases the changes are undone.
  sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// An unknown name is not a failure: it returns metadata with the name and default values. Only a
// failed read gives nullopt.
std::optional<SavedGameMetadata> GamesDatabase::SavedGameInfo(const std::string& accountId, const std::string& name) {
  SavedGameMetadata game{.fileName = name};
  bool stored = false;
  // The cover is only measured, so the image itself is not copied out to learn whether there is
  // one.
  bool ok = Run("SELECT played_ms, description, length(cover) > 0, version FROM saved_game_info "
                "WHERE account = ?1 AND name = ?2",
                [&](sqlite3_stmt* s) {
                  BindText(s, 1, accountId);
                  BindText(s, 2, name);
                },
                [&](sqlite3_stmt* row) {
                  stored = true;
                  game.playedTimeMs = sqlite3_column_int64(row, 0);
                  game.description = ColumnText(row, 1);
                  game.hasCover = sqlite3_column_int(row, 2) != 0;
                  game.version = sqlite3_column_int64(row, 3);
                },
                "read the saved-game description");
  // A game written before descriptions were kept counts as its first version.
  if (ok && !stored)
    ok = Run("SELECT 1 FROM saved_games WHERE account = ?1 AND name = ?2",
             [&](sqlite3_stmt* s) {
               BindText(s, 1, accountId);
               BindText(s, 2, name);
             },
             [&](sqlite3_stmt*) { game.version = 1; }, "look for the saved game");
  return ok ? std::optional(game) : std::nullopt;
}

std::optional<std::vector<SavedGameMetadata>> GamesDatabase::SavedGames(const std::string& accountId) {
  std::vector<std::string> names;
  // The LEFT JOIN keeps games that have no description. Descriptions added last come first; an
  // update keeps its rowid and so its place. Games without one have a NULL rowid, which SQLite
  // sorts last here, and are ordered by name.
  bool ok = Run("SELECT g.name FROM saved_games g LEFT JOIN saved_game_info i ON i.account = g.account AND "
                "i.name = g.name WHERE g.account = ?1 ORDER BY i.rowid DESC, g.name",
                [&](sqlite3_stmt* s) { BindText(s, 1, accountId); },
                [&](sqlite3_stmt* row) { names.push_back(ColumnText(row, 0)); }, "list the saved games");
  std::vector<SavedGameMetadata> games;
  for (const std::string& name : names) {
    // After one failure `ok` stays false, so the remaining names are passed over and the whole
    // list is given up rather than returned with gaps.
    auto game = ok ? SavedGameInfo(accountId, name) : std::nullopt;
    ok = game.has_value();
    if (ok) games.push_back(std::move(*game));
  }
  return ok ? std::optional(games) : std::nullopt;
}

// Settles conflicts by play time. Say the game was opened at version 3 and is now stored as
// version 4 with 90000 ms. An update with 60000 ms writes nothing and returns the stored metadata;
// one with 120000 ms replaces it as version 5. On equal times the stored copy stays.
std::optional<SavedGameMetadata> GamesDatabase::CommitSavedGame(const std::string& accountId,
                                                                const SavedGameMetadata& opened,
                                                                const SavedGameUpdate& update,
                                                                const std::string& data) {
  std::optional<SavedGameMetadata> result;
  const bool ok = Transaction(
      [&] {
        // Read inside the transaction, so no other connection can slip in a version between the
        // comparison and the write.
        std::optional<SavedGameMetadata> stored = SavedGameInfo(accountId, opened.fileName);
        if (!stored) return false;
        const bool conflict = stored->version != opened.version;
        if (conflict && stored->playedTimeMs >= update.playedTimeMs) {
          Log::Info(LogCategory::Service, "Games service: saved game '" + opened.fileName +
                                              "' changed on another device since it was opened; that copy was "
                                              "played longer and stays");
          result = stored;
          // Keeping the stored copy counts as success, so the caller gets its metadata instead of
          // nullopt.
          return true;
        }
        if (conflict)
          Log::Info(LogCategory::Service, "Games service: saved game '" + opened.fileName +
                                              "' changed on another device since it was opened; this copy was "
                                              "played longer and replaces it");
        // Counts on from the stored version, not the opened one, so a device that still holds
        // either of them is noticed as out of date when it commits.
        const std::int64_t version = stored->version + 1;
        const bool written =
            WriteSavedGame(accountId, opened.fileName, data) &&
            Run("INSERT INTO saved_game_info(account, name, played_ms, description, cover, version) "
                "VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(account, name) DO UPDATE SET played_ms = excluded.played_ms, "
                "description = excluded.description, cover = excluded.cover, version = excluded.version",
                [&](sqlite3_stmt* s) {
                  BindText(s, 1, accountId);
                  BindText(s, 2, opened.fileName);
                  sqlite3_bind_int64(s, 3, update.playedTimeMs);
                  BindText(s, 4, update.description);
                  sqlite3_bind_blob(s, 5, update.coverPng.data(), static_cast<int>(update.coverPng.size()),
                                    SQLITE_TRANSIENT);
                  sqlite3_bind_int64(s, 6, version);
                },
                nullptr, "describe the saved game");
        if (written)
          result = SavedGameMetadata{opened.fileName, update.playedTimeMs, update.description, version,
                                     !update.coverPng.empty()};
        return written;
      },
      "commit the saved game");
  // `result` may be filled although the COMMIT then failed, so it counts only when the transaction
  // succeeded.
  return ok ? result : std::nullopt;
}

// Removes both rows or neither. A description left behind would make SavedGameInfo report the
// deleted game with its old version. A name that does not exist also succeeds, as deleting no rows
// is not an error.
bool GamesDatabase::DeleteSavedGame(const std::string& accountId, const std::string& name) {
  return Transaction(
      [&] {
        const auto bind = [&](sqlite3_stmt* s) {
          BindText(s, 1, accountId);
          BindText(s, 2, name);
        };
        return Run("DELETE FROM saved_games WHERE account = ?1 AND name = ?2", bind, nullptr, "delete the saved game") &&
               Run("DELETE FROM saved_game_info WHERE account = ?1 AND name = ?2", bind, nullptr,
                   "delete the saved-game description");
      },
      "delete the saved game");
}

}  // namespace eng
