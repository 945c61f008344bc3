#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace test {

// The local broker and matchmakers of scripts/local-rooms.sh, started for one test and stopped
// with it; the logins it generated lie in its folder.
class LocalBroker {
 public:
  explicit LocalBroker(int players, int matchmakers = 1);
  ~LocalBroker();
  LocalBroker(const LocalBroker&) = delete;
  LocalBroker& operator=(const LocalBroker&) = delete;

  static bool Installed();
  bool ready() const { return ready_; }
  std::filesystem::path Login(int player) const { return dir_.path() / "run" / "players" / ("p" + std::to_string(player) + ".json"); }
  std::filesystem::path Folder() const { return dir_.path() / "run"; }
  // Stops the broker and the matchmakers now.
  void Stop();

 private:
  TempDir dir_;
  pid_t script_ = -1;
  bool ready_ = false;
};

// A program of its own, started with its arguments and its standard output in a file.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& output);
  ~ChildProcess();
  void Kill(int signal);
  // Waits up to `limit` for the program to end by itself; its exit code, or nullopt when it still
  // runs or was ended by a signal.
  std::optional<int> Wait(std::chrono::milliseconds limit);
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

}  // namespace test
