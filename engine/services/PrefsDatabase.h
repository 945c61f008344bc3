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
// Every write is its own committed transaction; SQLite errors are logged and
// reported through the return value, never thrown.
class PrefsDatabase {
 public:
  enum class Kind : int { Int = 1, Float = 2, String = 3 };

  struct Value {
    Kind kind = Kind::Int;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
  };

  enum class OpenStatus {
    Ok,
    Damaged,  // the file is not a usable preference store; move it aside and start anew
    Failed,   // anything else (locked, out of space, no such directory): leave the file alone
  };

  struct OpenResult {
    std::unique_ptr<PrefsDatabase> database;
    OpenStatus status = OpenStatus::Failed;
    std::string message;
  };

  // A file name, or ":memory:" for a store that lives as long as the connection.
  static OpenResult Open(const std::string& fileName);

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  bool Write(std::string_view key, const Value& value);
  std::optional<Value> Read(std::string_view key);
  bool Has(std::string_view key);
  bool Erase(std::string_view key);
  bool EraseAll();

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  // Why opening stopped; the status, when not given, follows from the SQLite code.
  struct Failure {
    int code;
    std::optional<OpenStatus> status;
    std::string message;
  };

  explicit PrefsDatabase(sqlite3* connection);
  static std::optional<Failure> CheckSound(sqlite3* connection);
  std::optional<Failure> PrepareTable();
  static std::optional<Failure> UseWriteAheadLog(sqlite3* connection, const std::string& fileName,
                                                 bool inMemory);
  int Prepare();
  bool RunWrite(sqlite3_stmt* statement, std::string_view what);
  std::string ErrorText() const;

  sqlite3* connection_;
  Statement write_;
  Statement read_;
  Statement has_;
  Statement erase_;
  Statement eraseAll_;
};

}  // namespace eng
