#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/LogCategory.h"

namespace eng {

// The developer's log: each line goes to standard error and is appended to
// tarnwick.log in the data directory. Safe to call from any thread.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  struct Line {
    Level level;
    LogCategory category;
    std::string text;
  };

  static void Info(LogCategory category, std::string_view text);
  static void Warning(LogCategory category, std::string_view text);
  static void Error(LogCategory category, std::string_view text);

  static std::string_view LevelName(Level level);

  // The log's on/off switch; on from the start. While off, lines go nowhere, captures included.
  static void SetOutputEnabled(bool enabled);
  static bool OutputEnabled();

  // Records every line written while it lives, so a test can assert on the
  // errors it expects; silences standard error by default to keep output clean.
  class ScopedCapture {
   public:
    explicit ScopedCapture(bool silenceStderr = true);
    ~ScopedCapture();
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;

    std::vector<Line> Lines() const;
    // True when a line of this level contains every one of the fragments.
    bool Contains(Level level, std::initializer_list<std::string_view> fragments) const;
    std::size_t Count(Level level) const;

   private:
    friend class Log;
    bool silenceStderr_;
    std::vector<Line> lines_;  // guarded by the log's mutex
  };

 private:
  static void Write(Level level, LogCategory category, std::string_view text);
};

}  // namespace eng
