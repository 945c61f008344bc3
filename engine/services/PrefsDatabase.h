#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// One SQLite connection to the preference table, its statements prepared once.
// Every write is its own committed transaction unless a Begin/Commit pair
// groups several; SQLite errors are logged and reported through the return
// value, never thrown.
class PrefsDatabase {
 public:
  enum class Kind : int { Int = 1, Float = 2, String = 3 };

  struct Value {
    Kind kind = Kind::Int;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
  };

  // The marks of a preference store: PRAGMA application_id ("TrnW") and user_version.
  static constexpr std::int32_t kApplicationId = 0x54726E57;
  static constexpr int kSchemaVersion = 1;

  enum class OpenStatus {
    Ok,
    Damaged,  // SQLite reports it corrupt or not a database: keep it aside, salvage, start anew
    Foreign,  // a sound database that is not our store: refused, not a byte of it written
    Failed,   // anything else (no permission, a directory, locked, no space): left where it is
  };

  struct OpenResult {
    std::unique_ptr<PrefsDatabase> database;
    OpenStatus status = OpenStatus::Failed;
    std::string message;
  };

  // A file name, or ":memory:" for a store that lives as long as the connection.
  // Nothing is written to an existing file before it is known to be a sound store
  // of ours; a new one is marked as ours.
  static OpenResult Open(const std::string& fileName);

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  bool Write(std::string_view key, const Value& value);
  std::optional<Value> Read(std::string_view key);
  bool Has(std::string_view key);
  bool Erase(std::string_view key);
  bool EraseAll();

  // The value of a row whose columns from `first` on are kind, ival, fval, sval.
  static Value ValueOf(sqlite3_stmt* row, int first);

  // One transaction around the writes between them; Rollback undoes them all.
  bool Begin();
  bool Commit();
  void Rollback();

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  // What an existing file holds, once known to be ours.
  enum class Layout { Empty, Unmarked, Marked };

  // Why opening stopped; the status, when not given, follows from the SQLite code.
  struct Failure {
    int code;
    std::optional<OpenStatus> status;
    std::string message;
  };

  explicit PrefsDatabase(sqlite3* connection);
  static std::optional<std::string> ForeignAtFirstSight(const std::string& fileName);
  std::optional<Failure> Inspect(Layout& layout);
  std::optional<Failure> CheckSound();
  std::optional<Failure> UseWriteAheadLog(const std::string& fileName, bool inMemory);
  std::optional<Failure> MarkAsOurs();
  int Prepare();
  bool RunWrite(sqlite3_stmt* statement, std::string_view what);
  Failure FailureHere(int code) const;
  std::string ErrorText() const;

  sqlite3* connection_;
  Statement write_;
  Statement read_;
  Statement has_;
  Statement erase_;
  Statement eraseAll_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
};

}  // namespace eng
