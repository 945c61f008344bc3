#include "engine/services/PrefsDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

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
constexpr const char* kCountTablesSql =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";
constexpr const char* kWriteSql =
    "INSERT OR REPLACE INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kReadSql = "SELECT kind, ival, fval, sval FROM prefs WHERE key = ?1";
constexpr const char* kHasSql = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* kEraseSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAllSql = "DELETE FROM prefs";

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

PrefsDatabase::OpenStatus StatusOf(int code, bool fileExisted) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return PrefsDatabase::OpenStatus::Damaged;
    case SQLITE_CANTOPEN:
      return fileExisted ? PrefsDatabase::OpenStatus::Damaged : PrefsDatabase::OpenStatus::Failed;
    default:
      return PrefsDatabase::OpenStatus::Failed;
  }
}

// Runs a statement that yields one text row (a pragma), or fails with its code.
int QueryText(sqlite3* connection, const char* sql, std::string& text) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
  if (code != SQLITE_OK) return code;
  code = sqlite3_step(raw);
  if (code == SQLITE_ROW) {
    const unsigned char* value = sqlite3_column_text(raw, 0);
    text = value ? reinterpret_cast<const char*>(value) : "";
    code = SQLITE_OK;
  }
  sqlite3_finalize(raw);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

void SetCheckpointOnClose(sqlite3* connection, bool enabled) {
  int ignored = 0;
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, &ignored);
}

}  // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(sqlite3* connection) : connection_(connection) {}

PrefsDatabase::~PrefsDatabase() {
  write_.reset();
  read_.reset();
  has_.reset();
  erase_.reset();
  eraseAll_.reset();
  sqlite3_close(connection_);
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::string& fileName) {
  const bool inMemory = fileName == kMemoryName;
  std::error_code ignored;
  const bool fileExisted = !inMemory && std::filesystem::exists(fileName, ignored);

  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(fileName.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The handle must be closed even when opening failed.
  std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(connection));
  if (opened != SQLITE_OK) return {nullptr, StatusOf(opened, fileExisted), database->ErrorText()};
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);

  // Only reads until the file is known to be ours and sound: a damaged or
  // foreign file is moved aside exactly as it was found. Closing normally
  // would checkpoint and delete its -wal file, which may hold the newest data.
  SetCheckpointOnClose(connection, false);
  std::optional<Failure> failure = CheckSound(connection);
  if (!failure) failure = database->PrepareTable();
  if (!failure) failure = UseWriteAheadLog(connection, fileName, inMemory);
  if (failure) {
    const OpenStatus status =
        failure->status ? *failure->status : StatusOf(failure->code, fileExisted);
    return {nullptr, status, failure->message};
  }
  SetCheckpointOnClose(connection, true);
  return {std::move(database), OpenStatus::Ok, ""};
}

std::optional<PrefsDatabase::Failure> PrefsDatabase::CheckSound(sqlite3* connection) {
  std::string check;
  if (int code = QueryText(connection, "PRAGMA quick_check", check); code != SQLITE_OK) {
    return Failure{code, std::nullopt, sqlite3_errmsg(connection)};
  }
  if (check != "ok")
    return Failure{SQLITE_CORRUPT, OpenStatus::Damaged, "integrity check: " + check};
  return std::nullopt;
}

std::optional<PrefsDatabase::Failure> PrefsDatabase::PrepareTable() {
  std::string tables;
  int code = QueryText(connection_, kCountTablesSql, tables);
  if (code == SQLITE_OK && tables == "0") {
    code = sqlite3_exec(connection_, kCreateTable, nullptr, nullptr, nullptr);
  }
  if (code != SQLITE_OK) return Failure{code, std::nullopt, ErrorText()};
  code = Prepare();
  // SQLITE_ERROR here means a preference table of another shape: not ours to write into.
  if (code == SQLITE_ERROR) {
    return Failure{code, OpenStatus::Damaged, "not a preference store: " + ErrorText()};
  }
  if (code != SQLITE_OK) return Failure{code, std::nullopt, ErrorText()};
  return std::nullopt;
}

// WAL with synchronous=NORMAL: a commit is in the log before the call returns,
// so a killed or crashed process loses nothing acknowledged; only a power cut
// can drop the last few commits, and it never corrupts the file.
std::optional<PrefsDatabase::Failure> PrefsDatabase::UseWriteAheadLog(sqlite3* connection,
                                                                      const std::string& fileName,
                                                                      bool inMemory) {
  std::string journalMode;
  int code = QueryText(connection, "PRAGMA journal_mode=WAL", journalMode);
  if (code == SQLITE_OK)
    code = sqlite3_exec(connection, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return Failure{code, std::nullopt, sqlite3_errmsg(connection)};
  if (!inMemory && journalMode != "wal") {
    Log::Warning(LogCategory::System, "PlayerPrefs: " + fileName + " runs in journal mode " +
                                          journalMode + " instead of WAL");
  }
  return std::nullopt;
}

int PrefsDatabase::Prepare() {
  const std::pair<Statement*, const char*> statements[] = {{&write_, kWriteSql},
                                                           {&read_, kReadSql},
                                                           {&has_, kHasSql},
                                                           {&erase_, kEraseSql},
                                                           {&eraseAll_, kEraseAllSql}};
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
  Value value;
  value.kind = static_cast<Kind>(sqlite3_column_int(statement, 0));
  value.integer = sqlite3_column_int64(statement, 1);
  // SQLite keeps a NaN as NULL.
  value.real = sqlite3_column_type(statement, 2) == SQLITE_NULL
                   ? std::numeric_limits<double>::quiet_NaN()
                   : sqlite3_column_double(statement, 2);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 3));
  if (text) value.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 3)));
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

std::string PrefsDatabase::ErrorText() const {
  return connection_ ? sqlite3_errmsg(connection_) : "out of memory";
}

}  // namespace eng
