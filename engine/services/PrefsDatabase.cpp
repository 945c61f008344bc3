#include "engine/services/PrefsDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "engine/services/Log.h"

namespace eng {

namespace {

constexpr const char* kMemoryName = ":memory:";
// Long enough to ride out another instance's commit or checkpoint, short enough
// not to freeze the frame loop for long.
constexpr int kBusyTimeoutMs = 500;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT)";
// The schema and columns a store of ours has, and how to read them from a file.
constexpr const char* kSchemaSql = "SELECT type || ' ' || name FROM sqlite_master ORDER BY 1";
constexpr const char* kOurSchema = "index sqlite_autoindex_prefs_1, table prefs";
constexpr const char* kColumnsSql = "SELECT name FROM pragma_table_info('prefs') ORDER BY cid";
constexpr const char* kOurColumns = "key, kind, ival, fval, sval";
// More rows than our schema has are enough to tell a foreign one.
constexpr int kSchemaRowsRead = 8;
// An upsert rewrites the row in place: one page a commit, where a replace also
// rewrote the key's index entry.
constexpr const char* kWriteSql =
    "INSERT INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
    "fval = excluded.fval, sval = excluded.sval";
constexpr const char* kReadSql = "SELECT kind, ival, fval, sval FROM prefs WHERE key = ?1";
constexpr const char* kHasSql = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* kEraseSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAllSql = "DELETE FROM prefs";
// Immediate: the write lock is taken (or waited for) at the start, never mid-way.
constexpr const char* kBeginSql = "BEGIN IMMEDIATE";
constexpr const char* kCommitSql = "COMMIT";
constexpr const char* kRollbackSql = "ROLLBACK";
// The integrity check's first findings are enough to say what is wrong.
constexpr int kFindingsShown = 3;

// Statements are reused: each use leaves them reset and unbound.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // Static: the bytes outlive the statement's use, which ends before we return.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string Quoted(std::string_view key) { return "'" + std::string(key) + "'"; }

// Only SQLite's own verdict makes a file damaged; a file that cannot be opened
// (no permission, a directory in its place) may be perfectly sound.
PrefsDatabase::OpenStatus StatusOf(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return PrefsDatabase::OpenStatus::Damaged;
    default:
      return PrefsDatabase::OpenStatus::Failed;
  }
}

// Runs a statement and collects the first column of up to `limit` rows, or fails with its code.
int QueryRows(sqlite3* connection, const char* sql, std::vector<std::string>& rows, int limit) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
  if (code != SQLITE_OK) return code;
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    if (static_cast<int>(rows.size()) >= limit) continue;
    const unsigned char* value = sqlite3_column_text(raw, 0);
    rows.emplace_back(value ? reinterpret_cast<const char*>(value) : "");
  }
  sqlite3_finalize(raw);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Runs a statement that yields one text row (a pragma), or fails with its code.
int QueryText(sqlite3* connection, const char* sql, std::string& text) {
  std::vector<std::string> rows;
  const int code = QueryRows(connection, sql, rows, 1);
  text = rows.empty() ? "" : rows.front();
  return code;
}

// A URI that opens the file without locks, a -shm file or any write.
std::string UnchangingFileUri(const std::string& fileName) {
  std::string uri = "file:";
  for (const unsigned char c : fileName) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

void SetCheckpointOnClose(sqlite3* connection, bool enabled) {
  int ignored = 0;
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, &ignored);
}

std::string Joined(const std::vector<std::string>& lines, const char* separator) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : separator) + line;
  return text;
}

}  // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(sqlite3* connection) : connection_(connection) {}

PrefsDatabase::~PrefsDatabase() {
  for (Statement* statement :
       {&write_, &read_, &has_, &erase_, &eraseAll_, &begin_, &commit_, &rollback_}) {
    statement->reset();
  }
  sqlite3_close(connection_);
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& fileName) {
  const bool inMemory = fileName == kMemoryName;
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(fileName.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The handle must be closed even when opening failed.
  std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(connection));
  if (opened != SQLITE_OK) return {nullptr, StatusOf(opened), database->ErrorText()};

  // SQLite falls back to reading a file it may not write; every write would then fail.
  if (sqlite3_db_readonly(connection, "main") == 1) {
    return {nullptr, OpenStatus::Failed, "the file may not be written (permission denied)"};
  }
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);

  // Only reads until the file is known to be ours and sound: a damaged file is
  // moved aside exactly as it was found, a foreign one is left exactly so.
  // Closing normally would checkpoint and delete its -wal file, which may hold
  // the newest data.
  SetCheckpointOnClose(connection, false);
  if (!inMemory) {
    if (std::optional<std::string> foreign = ForeignAtFirstSight(fileName)) {
      return {nullptr, OpenStatus::Foreign, *foreign};
    }
  }
  Layout layout = Layout::Empty;
  std::optional<Failure> failure = database->Inspect(layout);
  if (!failure && layout != Layout::Empty) failure = database->CheckSound();
  // The log comes before the table, so even the first write of a new file goes to it.
  if (!failure) failure = database->UseWriteAheadLog(fileName, inMemory);
  if (!failure && layout != Layout::Marked) failure = database->MarkAsOurs();
  if (!failure) {
    if (const int code = database->Prepare(); code != SQLITE_OK) failure = database->FailureHere(code);
  }
  if (failure) {
    const OpenStatus status = failure->status ? *failure->status : StatusOf(failure->code);
    return {nullptr, status, failure->message};
  }
  SetCheckpointOnClose(connection, true);
  return {std::move(database), OpenStatus::Ok, ""};
}

// Reading a WAL-mode file the normal way leaves -wal and -shm files beside it, so
// another program's file is first told on a connection that writes nothing. That
// sees the whole database only while no log or journal lies beside the file; its
// verdict is only trusted to refuse.
std::optional<std::string> PrefsDatabase::ForeignAtFirstSight(const std::string& fileName) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  if (!fs::is_regular_file(fileName, ignored) || fs::exists(fileName + "-wal", ignored) ||
      fs::exists(fileName + "-journal", ignored)) {
    return std::nullopt;
  }
  sqlite3* connection = nullptr;
  sqlite3_open_v2(UnchangingFileUri(fileName).c_str(), &connection,
                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  PrefsDatabase probe(connection);
  Layout layout = Layout::Empty;
  const std::optional<Failure> failure = probe.Inspect(layout);
  if (failure && failure->status == OpenStatus::Foreign) return failure->message;
  return std::nullopt;
}

// Ours is a file marked with our application id, or (from builds before the
// mark) unmarked and holding nothing but our table; an empty file becomes ours.
std::optional<PrefsDatabase::Failure> PrefsDatabase::Inspect(Layout& layout) {
  std::string id, version;
  std::vector<std::string> schemaRows, columnRows;
  int code = QueryText(connection_, "PRAGMA application_id", id);
  if (code == SQLITE_OK) code = QueryText(connection_, "PRAGMA user_version", version);
  if (code == SQLITE_OK) code = QueryRows(connection_, kSchemaSql, schemaRows, kSchemaRowsRead);
  if (code == SQLITE_OK) code = QueryRows(connection_, kColumnsSql, columnRows, kSchemaRowsRead);
  if (code != SQLITE_OK) return FailureHere(code);
  const std::string schema = Joined(schemaRows, ", ");
  const std::string columns = Joined(columnRows, ", ");
  const bool marked = id == std::to_string(kApplicationId);
  if (!marked && id != "0") {
    return Failure{SQLITE_OK, OpenStatus::Foreign, "it belongs to another program (application id " + id + ")"};
  }
  if (schema.empty()) {
    layout = Layout::Empty;
    return std::nullopt;
  }
  const long long schemaVersion = std::stoll(version);
  if (marked && schemaVersion > kSchemaVersion) {
    return Failure{SQLITE_OK, OpenStatus::Foreign,
                   "it was written by a newer build (schema version " + version + ")"};
  }
  if (schema != kOurSchema || columns != kOurColumns) {
    return Failure{SQLITE_OK, OpenStatus::Foreign,
                   "it is not a preference store (it holds " + schema + ")"};
  }
  layout = marked && schemaVersion == kSchemaVersion ? Layout::Marked : Layout::Unmarked;
  return std::nullopt;
}

// The full check: the quick one reads no index, so an index that lost rows
// (keys that then read as absent) passes it.
std::optional<PrefsDatabase::Failure> PrefsDatabase::CheckSound() {
  std::vector<std::string> findings;
  if (const int code = QueryRows(connection_, "PRAGMA integrity_check", findings, kFindingsShown);
      code != SQLITE_OK) {
    return FailureHere(code);
  }
  if (findings.empty() || findings.front() != "ok") {
    return Failure{SQLITE_CORRUPT, OpenStatus::Damaged, "integrity check: " + Joined(findings, "; ")};
  }
  return std::nullopt;
}

// WAL with synchronous=NORMAL: a commit is in the log before the call returns,
// so a killed or crashed process loses nothing acknowledged; only a power cut
// can drop the last few commits, and it never corrupts the file.
std::optional<PrefsDatabase::Failure> PrefsDatabase::UseWriteAheadLog(const std::string& fileName,
                                                                      bool inMemory) {
  std::string journalMode;
  int code = QueryText(connection_, "PRAGMA journal_mode=WAL", journalMode);
  if (code == SQLITE_OK)
    code = sqlite3_exec(connection_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return FailureHere(code);
  if (!inMemory && journalMode != "wal") {
    Log::Warning(LogCategory::System, "PlayerPrefs: " + fileName + " runs in journal mode " +
                                          journalMode + " instead of WAL");
  }
  return std::nullopt;
}

// The table and both marks in one transaction: a file is never left half-made.
std::optional<PrefsDatabase::Failure> PrefsDatabase::MarkAsOurs() {
  const std::string sql = std::string(kBeginSql) + "; " + kCreateTable +
                          "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                          "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; " +
                          kCommitSql;
  const int code = sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return std::nullopt;
  Failure failure = FailureHere(code);
  if (!sqlite3_get_autocommit(connection_)) {
    sqlite3_exec(connection_, kRollbackSql, nullptr, nullptr, nullptr);
  }
  return failure;
}

int PrefsDatabase::Prepare() {
  const std::pair<Statement*, const char*> statements[] = {{&write_, kWriteSql},
                                                           {&read_, kReadSql},
                                                           {&has_, kHasSql},
                                                           {&erase_, kEraseSql},
                                                           {&eraseAll_, kEraseAllSql},
                                                           {&begin_, kBeginSql},
                                                           {&commit_, kCommitSql},
                                                           {&rollback_, kRollbackSql}};
  for (const auto& [statement, sql] : statements) {
    sqlite3_stmt* raw = nullptr;
    const int code =
        sqlite3_prepare_v3(connection_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (code != SQLITE_OK) return code;
    statement->reset(raw);
  }
  return SQLITE_OK;
}

bool PrefsDatabase::Write(std::string_view key, const Value& value) {
  sqlite3_stmt* statement = write_.get();
  StatementUse use(statement);
  BindText(statement, 1, key);
  sqlite3_bind_int(statement, 2, static_cast<int>(value.kind));
  switch (value.kind) {
    case Kind::Int:
      sqlite3_bind_int64(statement, 3, value.integer);
      break;
    case Kind::Float:
      sqlite3_bind_double(statement, 4, value.real);
      break;
    case Kind::String:
      BindText(statement, 5, value.text);
      break;
  }
  return RunWrite(statement, "store " + Quoted(key));
}

std::optional<PrefsDatabase::Value> PrefsDatabase::Read(std::string_view key) {
  sqlite3_stmt* statement = read_.get();
  StatementUse use(statement);
  BindText(statement, 1, key);
  const int code = sqlite3_step(statement);
  if (code == SQLITE_DONE) return std::nullopt;
  if (code != SQLITE_ROW) {
    Log::Error(LogCategory::System,
               "PlayerPrefs: could not read " + Quoted(key) + ": " + ErrorText());
    return std::nullopt;
  }
  return ValueOf(statement, 0);
}

PrefsDatabase::Value PrefsDatabase::ValueOf(sqlite3_stmt* row, int first) {
  Value value;
  value.kind = static_cast<Kind>(sqlite3_column_int(row, first));
  value.integer = sqlite3_column_int64(row, first + 1);
  // SQLite keeps a NaN as NULL.
  value.real = sqlite3_column_type(row, first + 2) == SQLITE_NULL
                   ? std::numeric_limits<double>::quiet_NaN()
                   : sqlite3_column_double(row, first + 2);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, first + 3));
  if (text) value.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, first + 3)));
  return value;
}

bool PrefsDatabase::Has(std::string_view key) {
  sqlite3_stmt* statement = has_.get();
  StatementUse use(statement);
  BindText(statement, 1, key);
  const int code = sqlite3_step(statement);
  if (code != SQLITE_ROW && code != SQLITE_DONE) {
    Log::Error(LogCategory::System,
               "PlayerPrefs: could not look up " + Quoted(key) + ": " + ErrorText());
  }
  return code == SQLITE_ROW;
}

bool PrefsDatabase::Erase(std::string_view key) {
  sqlite3_stmt* statement = erase_.get();
  StatementUse use(statement);
  BindText(statement, 1, key);
  return RunWrite(statement, "delete " + Quoted(key));
}

bool PrefsDatabase::EraseAll() {
  StatementUse use(eraseAll_.get());
  return RunWrite(eraseAll_.get(), "delete all keys");
}

bool PrefsDatabase::RunWrite(sqlite3_stmt* statement, std::string_view what) {
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  Log::Error(LogCategory::System,
             "PlayerPrefs: could not " + std::string(what) + ": " + ErrorText());
  return false;
}

bool PrefsDatabase::Begin() {
  StatementUse use(begin_.get());
  return RunWrite(begin_.get(), "start a transaction");
}

bool PrefsDatabase::Commit() {
  StatementUse use(commit_.get());
  return RunWrite(commit_.get(), "commit");
}

void PrefsDatabase::Rollback() {
  // SQLite has already rolled back after some errors (a full disk, an I/O error).
  if (sqlite3_get_autocommit(connection_)) return;
  StatementUse use(rollback_.get());
  RunWrite(rollback_.get(), "roll back");
}

PrefsDatabase::Failure PrefsDatabase::FailureHere(int code) const {
  return Failure{code, std::nullopt, ErrorText()};
}

// With the system's reason where there is one ("Is a directory", "Permission denied").
std::string PrefsDatabase::ErrorText() const {
  if (!connection_) return "out of memory";
  std::string text = sqlite3_errmsg(connection_);
  if (const int reason = sqlite3_system_errno(connection_); reason != 0) {
    text += " (" + std::string(std::strerror(reason)) + ")";
  }
  return text;
}

}  // namespace eng
