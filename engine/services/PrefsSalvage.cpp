#include "engine/services/PrefsSalvage.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_set>

namespace eng {

namespace {

// The table's own pages, in rowid order, never through the index (which may be the damaged part).
constexpr const char* kRowsSql =
    "SELECT rowid, key, kind, ival, fval, sval FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid";
constexpr const char* kIndexedKeysSql = "SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1";

class Query {
 public:
  Query(sqlite3* connection, const char* sql) {
    if (sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      sqlite3_finalize(statement_);
      statement_ = nullptr;
    }
  }
  ~Query() { sqlite3_finalize(statement_); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

bool IsEntry(sqlite3_stmt* row) {
  const int kind = sqlite3_column_int(row, 2);
  return sqlite3_column_type(row, 1) == SQLITE_TEXT &&
         kind >= static_cast<int>(PrefsDatabase::Kind::Int) &&
         kind <= static_cast<int>(PrefsDatabase::Kind::String);
}

// Reads rows from `from` on until the table ends (nullopt) or a page fails; then the
// rowid to go on from.
std::optional<std::int64_t> ReadUntilFailure(sqlite3_stmt* rows, std::int64_t from,
                                             PrefsSalvage::Result& result,
                                             std::unordered_set<std::string>& seenKeys) {
  sqlite3_bind_int64(rows, 1, from);
  std::int64_t next = from;
  int code;
  while ((code = sqlite3_step(rows)) == SQLITE_ROW) {
    const std::int64_t rowid = sqlite3_column_int64(rows, 0);
    next = rowid == std::numeric_limits<std::int64_t>::max() ? rowid : rowid + 1;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    std::string key = text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(rows, 1))) : "";
    const bool firstCopy = seenKeys.insert(key).second;
    if (IsEntry(rows)) {
      result.entries.push_back({std::move(key), PrefsDatabase::ValueOf(rows, 2)});
    } else if (firstCopy) {
      ++result.lost;
    }
  }
  sqlite3_reset(rows);
  if (code == SQLITE_DONE) return std::nullopt;
  result.unreadableParts = true;
  return next;
}

bool ReadableFrom(sqlite3_stmt* rows, std::int64_t rowid) {
  sqlite3_bind_int64(rows, 1, rowid);
  const int code = sqlite3_step(rows);
  sqlite3_reset(rows);
  return code == SQLITE_ROW || code == SQLITE_DONE;
}

// The first rowid past `failed` from which the table can be read again: probes
// further and further ahead (a damaged page spans an unknown run of rowids), then
// narrows down between the last probe that failed and the first that did not.
std::optional<std::int64_t> NextReadable(sqlite3_stmt* rows, std::int64_t failed) {
  constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();
  // Rows get ids from 1 up: a failure before any row goes on from there.
  const std::int64_t start = failed < 0 ? 0 : failed;
  std::int64_t unreadable = start;  // the furthest start known to fail
  std::int64_t readable = kLast;
  for (std::int64_t gap = 1;; gap = gap > kLast / 2 ? kLast : gap * 2) {
    const std::int64_t probe = gap > kLast - start ? kLast : start + gap;
    if (ReadableFrom(rows, probe)) {
      readable = probe;
      break;
    }
    if (probe == kLast) return std::nullopt;
    unreadable = probe;
  }
  while (readable - unreadable > 1) {
    const std::int64_t middle = unreadable + (readable - unreadable) / 2;
    if (ReadableFrom(rows, middle)) {
      readable = middle;
    } else {
      unreadable = middle;
    }
  }
  return readable;
}

void ReadRows(sqlite3* connection, PrefsSalvage::Result& result,
              std::unordered_set<std::string>& seenKeys) {
  Query rows(connection, kRowsSql);
  if (!rows.get()) {
    result.unreadableParts = true;
    return;
  }
  std::int64_t from = std::numeric_limits<std::int64_t>::min();
  for (;;) {
    const std::optional<std::int64_t> failedAt = ReadUntilFailure(rows.get(), from, result, seenKeys);
    const std::optional<std::int64_t> next = failedAt ? NextReadable(rows.get(), *failedAt) : std::nullopt;
    if (!next || *next <= from) return;
    from = *next;
  }
}

// Keys the index names that no readable row holds.
void CountLost(sqlite3* connection, PrefsSalvage::Result& result,
               const std::unordered_set<std::string>& seenKeys) {
  Query keys(connection, kIndexedKeysSql);
  if (!keys.get()) {
    result.unreadableParts = true;
    return;
  }
  int code;
  while ((code = sqlite3_step(keys.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(keys.get(), 0));
    if (key && !seenKeys.count(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(keys.get(), 0))))) {
      ++result.lost;
    }
  }
  if (code != SQLITE_DONE) result.unreadableParts = true;
}

}  // namespace

PrefsSalvage::Result PrefsSalvage::Read(const std::string& fileName) {
  Result result;
  sqlite3* connection = nullptr;
  if (sqlite3_open_v2(fileName.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    std::unordered_set<std::string> seenKeys;
    ReadRows(connection, result, seenKeys);
    CountLost(connection, result, seenKeys);
  } else {
    result.unreadableParts = true;
  }
  sqlite3_close(connection);
  return result;
}

}  // namespace eng
