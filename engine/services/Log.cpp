/*
 * Turns each log entry into one timestamped line and sends it to the live captures, standard error
 * and a file in the data directory. The public calls all end in Write, which formats first and
 * then delivers under one process-wide mutex, so lines from different threads do not mix. That
 * mutex also guards the captures' own line lists, so their readers take it too. The file is opened
 * when a line needs it and again when the data directory changes; if that fails, logging goes on
 * without it.
 */
#include "engine/services/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <mutex>

#include "engine/services/DataDirectory.h"

namespace eng {

namespace {

constexpr const char* kLogFileName = "tarnwick.log";

struct LogState {
  std::mutex mutex;
  std::vector<Log::ScopedCapture*> captures;
  int fileDescriptor = -1;
  std::filesystem::path filePath;
  std::string lastNotice;  // the last file problem told on stderr, so it is told once
};

std::atomic<bool> outputEnabled{true};

LogState& State() {
  static LogState state;
  return state;
}

std::string UtcTimestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // Keeps only the part below a second: 1700000000123 ms since the epoch gives 123, printed as
  // ".123Z".
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  // Fills a local struct. Formatting runs before the log's mutex is taken, so gmtime's shared
  // buffer could be overwritten by another thread.
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(millis));
  return text;
}

// One entry is one line: line breaks inside the text are written escaped, so
// text from outside cannot forge extra entries.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
}

std::string FormatLine(Log::Level level, LogCategory category, std::string_view text) {
  std::string line = UtcTimestamp();
  line += ' ';
  line += Log::LevelName(level);
  line += " [";
  line += LogCategoryName(category);
  line += "] ";
  AppendEscaped(line, text);
  line += '\n';
  return line;
}

void WriteAll(int fileDescriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fileDescriptor, bytes.data(), bytes.size());
    // A signal that arrives before a byte is written is retried; other failures drop the rest of
    // the line. After a short write, say 60 of 100 bytes, the loop goes on with the remaining 40.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void NoticeOnce(LogState& state, const std::string& notice) {
  if (state.lastNotice == notice) return;
  state.lastNotice = notice;
  const std::string line = "log: " + notice + "; logging to standard error only\n";
  // Written straight to the descriptor: the caller holds the log's mutex, which is not recursive,
  // so calling Log here would deadlock.
  WriteAll(STDERR_FILENO, line);
}

void CloseFile(LogState& state) {
  if (state.fileDescriptor >= 0) ::close(state.fileDescriptor);
  state.fileDescriptor = -1;
  state.filePath.clear();
}

// Follows the data directory: a line logged before the game picked its data
// directory must not pin the log file to the default one.
int CurrentFile(LogState& state) {
  std::filesystem::path wanted;
  try {
    // Path() takes the data directory's mutex while the log's is held, so DataDirectory must not
    // log from inside it.
    wanted = DataDirectory::Path() / kLogFileName;
  } catch (const std::exception& error) {
    CloseFile(state);
    NoticeOnce(state, error.what());
    return -1;
  }
  if (state.fileDescriptor >= 0 && state.filePath == wanted) return state.fileDescriptor;
  CloseFile(state);
  // O_APPEND puts each write at the current end, so earlier runs' lines stay; O_CLOEXEC closes the
  // descriptor in programs started through exec.
  const int opened = ::open(wanted.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (opened < 0) {
    NoticeOnce(state, "cannot open " + wanted.string() + ": " + std::strerror(errno));
    return -1;
  }
  state.fileDescriptor = opened;
  state.filePath = wanted;
  return opened;
}

}  // namespace

void Log::Info(LogCategory category, std::string_view text) { Write(Level::Info, category, text); }

void Log::Warning(LogCategory category, std::string_view text) {
  Write(Level::Warning, category, text);
}

void Log::Error(LogCategory category, std::string_view text) {
  Write(Level::Error, category, text);
}

std::string_view Log::LevelName(Level level) {
  switch (level) {
    case Level::Info:
      return "INFO";
    case Level::Warning:
      return "WARNING";
    case Level::Error:
      return "ERROR";
  }
  // Reached only by a number cast to Level that matches no enumerator.
  return "UNKNOWN";
}

void Log::SetOutputEnabled(bool enabled) { outputEnabled = enabled; }

bool Log::OutputEnabled() { return outputEnabled; }

void Log::Write(Level level, LogCategory category, std::string_view text) {
  if (!outputEnabled) return;
  const std::string line = FormatLine(level, category, text);
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  bool silenced = false;
  for (ScopedCapture* capture : state.captures) {
    // Captures get the text as passed in, without the escaping, so a test can search for a real
    // line break. One silencing capture is enough to quiet standard error; the file still gets the
    // line.
    capture->lines_.push_back({level, category, std::string(text)});
    silenced = silenced || capture->silenceStderr_;
  }
  if (!silenced) WriteAll(STDERR_FILENO, line);
  const int file = CurrentFile(state);
  if (file >= 0) WriteAll(file, line);
}

Log::ScopedCapture::ScopedCapture(bool silenceStderr) : silenceStderr_(silenceStderr) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.captures.push_back(this);
}

Log::ScopedCapture::~ScopedCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Taking the mutex waits for a Write that may be appending to this capture; once erased, its
  // address is not used again.
  std::erase(state.captures, this);
}

std::vector<Log::Line> Log::ScopedCapture::Lines() const {
  std::lock_guard lock(State().mutex);
  // The copy is made before the lock is released, so the caller can walk it while other threads
  // log.
  return lines_;
}

bool Log::ScopedCapture::Contains(Level level,
                                  std::initializer_list<std::string_view> fragments) const {
  // With no fragments, all_of is true, so one line of the level is enough.
  std::lock_guard lock(State().mutex);
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
    return line.level == level &&
           std::all_of(fragments.begin(), fragments.end(), [&](std::string_view fragment) {
             return line.text.find(fragment) != std::string::npos;
           });
  });
}

std::size_t Log::ScopedCapture::Count(Level level) const {
  std::lock_guard lock(State().mutex);
  return static_cast<std::size_t>(std::count_if(
      lines_.begin(), lines_.end(), [level](const Line& line) { return line.level == level; }));
}

}  // namespace eng
