/*
 * Keeps typed key-value preferences in one process-wide database, opened by the first access that
 * needs it. Reads pass through Fetch and fall back to the caller's default; writes and deletes log
 * an error when no store is open, and tell the group they belong to when they fail. Opening a
 * damaged file moves it aside, starts a fresh one and restores what a copy of the old one still
 * yields. WriteTogether puts several writes into one transaction, settled by the outermost call.
 * The shared state has no lock, so calls from different threads must not overlap.
 */
#include "engine/services/PlayerPrefs.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/services/PrefsDatabase.h"
#include "engine/services/PrefsSalvage.h"

namespace eng {

namespace {

namespace fs = std::filesystem;
using Kind = PrefsDatabase::Kind;

constexpr const char* kDefaultFileName = "prefs.db";
// SQLite's side files travel with a damaged database: left behind, a stale log
// would be replayed into the fresh one.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// A null database with openAttempted set means the last open failed. Accesses then go without a
// store until Close clears the flag or one of the open calls succeeds.
struct PrefsState {
  std::unique_ptr<PrefsDatabase> database;
  bool openAttempted = false;  // a failed open is not retried on every call
  int groupDepth = 0;          // WriteTogether calls under way; the outermost one commits
  bool groupFailed = false;    // a write of the group failed: the group rolls back
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
  return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  // Joins strings, because the path operator "/" would start a new component: "prefs.db" plus
  // "-wal" must give "prefs.db-wal".
  return fs::path(file.string() + std::string(suffix));
}

// Looks at the link itself rather than its target, so a dangling symlink also counts as taken. The
// side-file names are checked too, because MoveAside needs them free and a leftover log must not
// end up beside the wrong database.
bool NameTaken(const fs::path& name) {
  std::error_code ignored;
  if (fs::exists(fs::symlink_status(name, ignored))) return true;
  for (const char* suffix : kCompanionSuffixes) {
    if (fs::exists(fs::symlink_status(WithSuffix(name, suffix), ignored))) return true;
  }
  return false;
}

fs::path FreeAsideName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  fs::path candidate = base;
  // If the plain stamped name is taken, for instance by a second damaged file in the same second,
  // it tries "-2", then "-3", until a name and its side files are free.
  for (int n = 2; NameTaken(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Never replaces an existing file, not even in a race.
bool RenameWithoutReplacing(const fs::path& from, const fs::path& to, std::string& error) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Saved at once, since the calls below may overwrite errno before the message is built.
  int reason = errno;
  if (reason == EINVAL || reason == ENOSYS) {  // a file system without the flag
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(to, ignored))) {
      reason = EEXIST;
    } else if (std::rename(from.c_str(), to.c_str()) == 0) {
      return true;
    } else {
      reason = errno;
    }
  }
  error = "cannot rename " + from.string() + " to " + to.string() + ": " + std::strerror(reason);
  return false;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  const fs::path aside = FreeAsideName(file);
  if (!RenameWithoutReplacing(file, aside, error)) return std::nullopt;
  // Each side file keeps its suffix behind the new name, so "prefs.db-wal" follows as
  // "prefs.db.corrupt-<stamp>-wal" and SQLite still finds it next to the database it belongs to.
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path companion = WithSuffix(file, suffix);
    std::error_code ignored;
    if (!fs::exists(fs::symlink_status(companion, ignored))) continue;
    if (!RenameWithoutReplacing(companion, WithSuffix(aside, suffix), error)) return std::nullopt;
  }
  return aside;
}

// Reads what remains of the damaged store from a copy, so the file kept aside
// stays exactly as it was found.
PrefsSalvage::Result Salvage(const fs::path& aside) {
  const fs::path copy = WithSuffix(aside, ".salvage");
  std::error_code error;
  fs::copy_file(aside, copy, error);
  // The write-ahead log can hold committed entries that have not reached the main file, so a copy
  // without it could miss them. After the first copy error the remaining files are skipped.
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path companion = WithSuffix(aside, suffix);
    std::error_code ignored;
    if (!error && fs::exists(fs::symlink_status(companion, ignored))) {
      fs::copy_file(companion, WithSuffix(copy, suffix), error);
    }
  }
  PrefsSalvage::Result result;
  if (error) {
    // An incomplete copy is not read at all: the result has no entries and only says that parts
    // were unreadable.
    result.unreadableParts = true;
  } else {
    result = PrefsSalvage::Read(copy.string());
  }
  // Cleanup uses the error-code overload, so a copy that cannot be removed neither throws nor
  // changes the result.
  fs::remove(copy, error);
  for (const char* suffix : kCompanionSuffixes) fs::remove(WithSuffix(copy, suffix), error);
  return result;
}

// Writes the salvaged entries in one transaction: all of them, or none.
bool Restore(PrefsDatabase& database, const std::vector<PrefsSalvage::Entry>& entries) {
  if (!database.Begin()) return false;
  for (const PrefsSalvage::Entry& entry : entries) {
    if (!database.Write(entry.key, entry.value)) {
      database.Rollback();
      return false;
    }
  }
  if (database.Commit()) return true;
  // A failed commit may leave the transaction open, and this database goes on to serve as the live
  // store.
  database.Rollback();
  return false;
}

// Salvage may yield one key several times, but the store ends up with one value for it: entries a,
// a, b count as 2. The views point into the entries, which outlive the set.
std::size_t DistinctKeys(const std::vector<PrefsSalvage::Entry>& entries) {
  std::unordered_set<std::string_view> keys;
  for (const PrefsSalvage::Entry& entry : entries) keys.insert(entry.key);
  return keys.size();
}

// Moves the damaged file aside, opens a fresh store in its place and puts into it
// every entry that could still be read.
PrefsDatabase::OpenResult ReplaceDamaged(const fs::path& path, const std::string& damage) {
  std::string moveError;
  const std::optional<fs::path> aside = MoveAside(path, moveError);
  if (!aside) {
    return {nullptr, PrefsDatabase::OpenStatus::Failed,
            "it is damaged (" + damage + ") and could not be moved aside: " + moveError};
  }
  const PrefsSalvage::Result salvaged = Salvage(*aside);
  // The damaged file has left this path by now, so Open starts a new store here instead of meeting
  // the damage again.
  PrefsDatabase::OpenResult fresh = PrefsDatabase::Open(path.string());
  if (!fresh.database) {
    fresh.message = "it is damaged (" + damage + "), was moved to " + aside->string() +
                    " and no fresh store could be started: " + fresh.message;
    return fresh;
  }
  const std::size_t found = DistinctKeys(salvaged.entries);
  // Restore is all or nothing. With 10 distinct keys found and 2 already counted lost, success
  // reports 10 kept and 2 lost; failure reports 0 kept and 12 lost.
  const std::size_t kept = Restore(*fresh.database, salvaged.entries) ? found : 0;
  const std::size_t lost = salvaged.lost + (found - kept);
  Log::Error(LogCategory::System,
             "PlayerPrefs: " + path.string() + " is damaged (" + damage + "); moved it to " +
                 aside->string() + " and started a fresh store with the " + std::to_string(kept) +
                 " entries that could be read; lost " + std::to_string(lost) + " entries" +
                 (salvaged.unreadableParts ? " and whatever its unreadable pages held" : ""));
  return fresh;
}

bool OpenFile(const fs::path& requested) {
  PrefsState& state = State();
  // The previous store is closed before the new one is tried, so a failed open leaves none in use.
  state.database.reset();
  state.openAttempted = true;
  // Absolute, so SQLite never reads the name as ":memory:" or a URI.
  std::error_code error;
  const fs::path path = fs::absolute(requested, error);
  if (error) {
    Log::Error(LogCategory::System,
               "PlayerPrefs: cannot open " + requested.string() + ": " + error.message());
    return false;
  }
  PrefsDatabase::OpenResult result = PrefsDatabase::Open(path.string());
  // Only the Damaged status leads to replacement; a foreign file is not touched. If replacing
  // fails, the result has no database and the check below logs its message.
  if (result.status == PrefsDatabase::OpenStatus::Damaged) {
    result = ReplaceDamaged(path, result.message);
  }
  if (!result.database) {
    const char* kept = result.status == PrefsDatabase::OpenStatus::Foreign
                           ? "; it is left exactly as it is"
                           : "";
    Log::Error(LogCategory::System,
               "PlayerPrefs: cannot open " + path.string() + ": " + result.message + kept);
    return false;
  }
  state.database = std::move(result.database);
  return true;
}

bool OpenDefaultFile() {
  try {
    return OpenFile(DataDirectory::Path() / kDefaultFileName);
  } catch (const std::exception& error) {
    // Path() can throw before OpenFile is reached, so the attempt is recorded here too; otherwise
    // each later access would try and log again.
    State().openAttempted = true;
    Log::Error(LogCategory::System, std::string("PlayerPrefs: ") + error.what());
    return false;
  }
}

PrefsDatabase* Database() {
  PrefsState& state = State();
  if (!state.database && !state.openAttempted) OpenDefaultFile();
  return state.database.get();
}

// For writes: a write that cannot happen is an error worth a line.
PrefsDatabase* DatabaseFor(std::string_view write) {
  PrefsDatabase* database = Database();
  if (!database) {
    Log::Error(LogCategory::System,
               "PlayerPrefs: no store is open; could not " + std::string(write));
  }
  return database;
}

// A write's outcome, remembered by the group of writes it belongs to.
bool Noted(bool stored) {
  PrefsState& state = State();
  // The flag stays set until the next outermost group starts, so later successful writes cannot
  // hide an earlier failure.
  if (!stored && state.groupDepth > 0) state.groupFailed = true;
  return stored;
}

bool Store(std::string_view key, const PrefsDatabase::Value& value) {
  PrefsDatabase* database = DatabaseFor("store '" + std::string(key) + "'");
  return Noted(database && database->Write(key, value));
}

// Ends the outermost group however its writes end, even by an exception.
class GroupScope {
 public:
  // Must be built after Begin has succeeded, because the destructor rolls back whatever was not
  // committed.
  explicit GroupScope(PrefsDatabase& database) : database_(database) {
    State().groupDepth = 1;
    State().groupFailed = false;
  }
  ~GroupScope() {
    // Set to 0 rather than counted down: an exception leaving a nested WriteTogether skips that
    // call's decrement.
    State().groupDepth = 0;
    // A store closed by the writes took its transaction with it.
    if (!committed_ && State().database.get() == &database_) database_.Rollback();
  }
  GroupScope(const GroupScope&) = delete;
  GroupScope& operator=(const GroupScope&) = delete;

  bool Commit() {
    // After a failed write the commit is not tried; committed_ stays false and the destructor
    // rolls back.
    committed_ = !State().groupFailed && database_.Commit();
    return committed_;
  }

 private:
  PrefsDatabase& database_;
  bool committed_ = false;
};

std::optional<PrefsDatabase::Value> Fetch(std::string_view key, Kind kind) {
  PrefsDatabase* database = Database();
  if (!database) return std::nullopt;
  std::optional<PrefsDatabase::Value> value = database->Read(key);
  // A value of another kind counts as missing: a key stored by SetFloat gives GetInt its default.
  if (!value || value->kind != kind) return std::nullopt;
  return value;
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& path) { return OpenFile(path); }

bool PlayerPrefs::OpenDefault() { return OpenDefaultFile(); }

bool PlayerPrefs::OpenInMemory() {
  PrefsState& state = State();
  state.database.reset();
  state.openAttempted = true;
  // Bypasses OpenFile, which would make the name absolute and so turn it into an ordinary file
  // called ":memory:".
  PrefsDatabase::OpenResult result = PrefsDatabase::Open(":memory:");
  if (!result.database) {
    Log::Error(LogCategory::System,
               "PlayerPrefs: cannot open an in-memory store: " + result.message);
    return false;
  }
  state.database = std::move(result.database);
  return true;
}

void PlayerPrefs::Close() {
  PrefsState& state = State();
  state.database.reset();
  // Lets the next access open a store again. That will be the default file, even if the closed one
  // came from Open or OpenInMemory.
  state.openAttempted = false;
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
  // The braces fill kind, integer, real and text in that order; the fields this kind does not use
  // stay zero or empty.
  return Store(key, {Kind::Int, value, 0, {}});
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const auto value = Fetch(key, Kind::Int);
  // The stored integer may be wider than int. A value such as 3000000000 gives the default instead
  // of a wrapped number.
  if (!value || value->integer < std::numeric_limits<int>::min() ||
      value->integer > std::numeric_limits<int>::max()) {
    return defaultValue;
  }
  return static_cast<int>(value->integer);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
  return Store(key, {Kind::Float, 0, value, {}});
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const auto value = Fetch(key, Kind::Float);
  return value ? static_cast<float>(value->real) : defaultValue;
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  return Store(key, {Kind::String, 0, 0, std::string(value)});
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  auto value = Fetch(key, Kind::String);
  return value ? std::move(value->text) : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  PrefsDatabase* database = Database();
  return database && database->Has(key);
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
  PrefsDatabase* database = DatabaseFor("delete '" + std::string(key) + "'");
  return Noted(database && database->Erase(key));
}

bool PlayerPrefs::DeleteAll() {
  PrefsDatabase* database = DatabaseFor("delete all keys");
  return Noted(database && database->EraseAll());
}

bool PlayerPrefs::WriteTogether(const std::function<void()>& writes) {
  PrefsState& state = State();
  // A nested call joins the transaction already open. Its true means only that no write has failed
  // so far; the outermost call can still roll everything back. Its false may come from a write
  // made before it.
  if (state.groupDepth > 0) {
    ++state.groupDepth;
    writes();
    --state.groupDepth;
    return !state.groupFailed;
  }
  PrefsDatabase* database = DatabaseFor("start a group of writes");
  // If the transaction cannot start, the writes are not run at all.
  if (!database || !database->Begin()) return false;
  GroupScope group(*database);
  writes();
  if (group.Commit()) return true;
  // The rollback itself follows this line, when group goes out of scope.
  Log::Error(LogCategory::System, "PlayerPrefs: a group of writes failed; none of them was stored");
  return false;
}

// Has nothing to do: each setter hands its value to the database at once, and WriteTogether
// commits its group before returning true.
void PlayerPrefs::Save() {}

}  // namespace eng
