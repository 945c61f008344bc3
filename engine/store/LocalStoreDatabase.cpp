/*
 * Keeps listings, purchases and settings in one SQLite file. Open wraps the connection in an
 * object at once and lets Prepare check the file, then create missing tables, before handing it
 * out. The other methods each prepare a short-lived Statement, bind text, step it and read columns
 * as strings. Writes report failure by returning false with the reason in lastError_, which the
 * caller must read before another call replaces it.
 */
#include "engine/store/LocalStoreDatabase.h"

#include <sqlite3.h>

namespace eng {

namespace {

// A purchase must not freeze the frame for long behind another program's lock.
constexpr int kBusyTimeoutMs = 100;

// Run at each open, so each table needs IF NOT EXISTS. The primary key on transaction_id rejects a
// repeated transaction, and seq records the order in which purchases were added.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS listings(id TEXT PRIMARY KEY NOT NULL, title TEXT NOT NULL, "
    "description TEXT NOT NULL, price TEXT NOT NULL, currency TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS purchases(transaction_id TEXT PRIMARY KEY NOT NULL, product_id TEXT NOT NULL, "
    "receipt TEXT NOT NULL, confirmed INTEGER NOT NULL DEFAULT 0, seq INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS settings(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";

// Owns one prepared statement and finalises it at scope end; copying is disabled because two
// owners would finalise the same handle. If preparing fails the handle stays null, and
// sqlite3_step then returns an error code, so callers notice the failure at their step check.
struct Statement {
  Statement(sqlite3* connection, const char* sql) { sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr); }
  ~Statement() { sqlite3_finalize(handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  // Parameter indexes start at 1, while those of Column start at 0. SQLITE_TRANSIENT makes SQLite
  // take its own copy, so the string may go away before the step.
  void Bind(int index, const std::string& text) {
    sqlite3_bind_text(handle, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  // Copies the text, because SQLite's pointer is valid only until the next step or finalise. A
  // NULL column reads as an empty string.
  std::string Column(int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, index));
    return text ? text : "";
  }
  sqlite3_stmt* handle = nullptr;
};

}  // namespace

LocalStoreDatabase::OpenResult LocalStoreDatabase::Open(const std::filesystem::path& path) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Wrapped before the result is checked, because a failed open usually still returns a handle
  // that must be closed and that holds the error text. The private constructor rules out
  // make_unique.
  std::unique_ptr<LocalStoreDatabase> database(new LocalStoreDatabase(connection));
  if (opened != SQLITE_OK) return {nullptr, database->ErrorText()};
  // Set before Prepare, whose reads and BEGIN IMMEDIATE may already meet another program's lock.
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  if (std::optional<std::string> error = database->Prepare()) return {nullptr, *error};
  return {std::move(database), ""};
}

// sqlite3_close refuses while statements are still open. That cannot happen here, since each
// Statement is local to a method and finalised when it returns.
LocalStoreDatabase::~LocalStoreDatabase() { sqlite3_close(connection_); }

// Returns the error text, or nothing on success. The checks for damage and ownership come before
// the first write, so a refused file is not altered by them.
std::optional<std::string> LocalStoreDatabase::Prepare() {
  Statement check(connection_, "PRAGMA quick_check");
  if (sqlite3_step(check.handle) != SQLITE_ROW) return ErrorText();
  if (check.Column(0) != "ok") return "the file is damaged: " + check.Column(0);
  Statement mark(connection_, "PRAGMA application_id");
  if (sqlite3_step(mark.handle) != SQLITE_ROW) return ErrorText();
  const int applicationId = sqlite3_column_int(mark.handle, 0);
  Statement tables(connection_, "SELECT count(*) FROM sqlite_master");
  if (sqlite3_step(tables.handle) != SQLITE_ROW) return ErrorText();
  const bool empty = sqlite3_column_int(tables.handle, 0) == 0;
  // A newly created file has no mark and no tables, so it passes as empty and receives its mark
  // below.
  if (applicationId != kApplicationId && !empty) return "the file is not a store database of ours";
  if (!Execute("BEGIN IMMEDIATE")) return lastError_;
  const std::string markSql = "PRAGMA application_id = " + std::to_string(kApplicationId);
  if (!Execute(kSchema) || !Execute(markSql) || !Execute("COMMIT")) {
    // Copied first, since a failing ROLLBACK would overwrite lastError_ and hide the real cause.
    const std::string error = lastError_;
    Execute("ROLLBACK");
    return error;
  }
  return std::nullopt;
}

bool LocalStoreDatabase::Execute(const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  lastError_ = message ? message : ErrorText();
  // SQLite allocates the message, so it must be freed with sqlite3_free, which accepts null.
  sqlite3_free(message);
  return false;
}

// The connection is null when SQLite could not even allocate it. Otherwise the text describes the
// latest failed call, so it has to be fetched before another call is made.
std::string LocalStoreDatabase::ErrorText() const {
  return connection_ ? sqlite3_errmsg(connection_) : "out of memory";
}

// One transaction covers the whole list: a row that fails undoes those inserted before it. OR
// IGNORE skips an id that is already present, so edits made in the file survive.
bool LocalStoreDatabase::AddMissingListings(const std::vector<StoreListing>& listings) {
  if (!Execute("BEGIN IMMEDIATE")) return false;
  for (const StoreListing& listing : listings) {
    Statement insert(connection_,
                     "INSERT OR IGNORE INTO listings(id, title, description, price, currency) VALUES(?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, listing.id);
    insert.Bind(2, listing.title);
    insert.Bind(3, listing.description);
    insert.Bind(4, listing.price);
    insert.Bind(5, listing.currency);
    if (sqlite3_step(insert.handle) != SQLITE_DONE) {
      lastError_ = ErrorText();
      Execute("ROLLBACK");
      return false;
    }
  }
  return Execute("COMMIT");
}

std::optional<StoreListing> LocalStoreDatabase::Listing(const std::string& productId) {
  Statement select(connection_, "SELECT id, title, description, price, currency FROM listings WHERE id = ?1");
  select.Bind(1, productId);
  if (sqlite3_step(select.handle) != SQLITE_ROW) return std::nullopt;
  // The column order of the query must follow the member order of StoreListing.
  return StoreListing{select.Column(0), select.Column(1), select.Column(2), select.Column(3), select.Column(4)};
}

std::optional<std::string> LocalStoreDatabase::Setting(const std::string& name) {
  Statement select(connection_, "SELECT value FROM settings WHERE name = ?1");
  select.Bind(1, name);
  if (sqlite3_step(select.handle) != SQLITE_ROW) return std::nullopt;
  return select.Column(0);
}

// Inserts the setting or, when the name exists, replaces its value; "excluded" is the row that
// could not be inserted.
bool LocalStoreDatabase::SetSetting(const std::string& name, const std::string& value) {
  Statement upsert(connection_, "INSERT INTO settings(name, value) VALUES(?1, ?2) "
                                "ON CONFLICT(name) DO UPDATE SET value = excluded.value");
  upsert.Bind(1, name);
  upsert.Bind(2, value);
  if (sqlite3_step(upsert.handle) == SQLITE_DONE) return true;
  lastError_ = ErrorText();
  return false;
}

bool LocalStoreDatabase::AddPending(const StorePurchase& purchase) {
  // The next seq is worked out inside the insert: 1 for an empty table, 4 when the highest is 3.
  // Confirmed rows count too, so numbers keep rising.
  Statement insert(connection_, "INSERT INTO purchases(transaction_id, product_id, receipt, confirmed, seq) "
                                "VALUES(?1, ?2, ?3, 0, (SELECT coalesce(max(seq), 0) + 1 FROM purchases))");
  insert.Bind(1, purchase.transactionId);
  insert.Bind(2, purchase.productId);
  insert.Bind(3, purchase.receipt);
  if (sqlite3_step(insert.handle) == SQLITE_DONE) return true;
  lastError_ = ErrorText();
  return false;
}

std::vector<StorePurchase> LocalStoreDatabase::Pending() {
  Statement select(connection_,
                   "SELECT product_id, transaction_id, receipt FROM purchases WHERE confirmed = 0 ORDER BY seq");
  std::vector<StorePurchase> pending;
  while (sqlite3_step(select.handle) == SQLITE_ROW) {
    pending.push_back({select.Column(0), select.Column(1), select.Column(2)});
  }
  return pending;
}

bool LocalStoreDatabase::HasPending(const std::string& productId) {
  Statement select(connection_, "SELECT 1 FROM purchases WHERE confirmed = 0 AND product_id = ?1");
  select.Bind(1, productId);
  // One row is enough to answer, so the remaining matches are not read.
  return sqlite3_step(select.handle) == SQLITE_ROW;
}

bool LocalStoreDatabase::Confirm(const std::string& transactionId) {
  lastError_.clear();
  Statement update(connection_, "UPDATE purchases SET confirmed = 1 WHERE transaction_id = ?1");
  update.Bind(1, transactionId);
  if (sqlite3_step(update.handle) != SQLITE_DONE) {
    lastError_ = ErrorText();
    return false;
  }
  // SQLite counts rows matched by the WHERE clause even if the value stays the same, so confirming
  // twice still gives 1. An unknown id gives 0 and returns false with lastError_ empty.
  return sqlite3_changes(connection_) == 1;
}

}  // namespace eng
