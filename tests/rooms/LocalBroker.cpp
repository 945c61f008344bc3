/*
 * Starts and stops the child processes of the room tests: the script that runs a broker with its
 * matchmakers, and single programs. Both classes start them through Spawn() and wait through
 * WaitExit(). A stored pid of -1 means that the child is already reaped; it must get no more
 * signals, since the system may reuse its number.
 */
#include "tests/rooms/LocalBroker.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace test {

namespace {

constexpr auto kStartLimit = std::chrono::seconds(15);
constexpr auto kStopLimit = std::chrono::seconds(5);
constexpr auto kPoll = std::chrono::milliseconds(20);

// Builds argv before the fork: the child of a threaded process may only exec.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& output) {
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `all`, which must not grow after this.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string out = output.string();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setpgid(0, 0);  // its own group, so that stopping it reaches what it started and nothing else
  const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) {
    dup2(fd, 1);
    dup2(fd, 2);
  }
  execv(argv[0], argv.data());
  // Reached only if execv fails. _exit skips the exit handlers and buffered output copied from the
  // parent.
  _exit(127);
}

// Reaps the child when it returns true, so the caller must then forget the pid. On false the child
// is still running or unreaped.
bool WaitExit(pid_t pid, std::chrono::milliseconds limit, int* status = nullptr) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (waitpid(pid, status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(kPoll);
  }
  return false;
}

}  // namespace

bool LocalBroker::Installed() { return access("/usr/sbin/nats-server", X_OK) == 0 || access("/usr/bin/nats-server", X_OK) == 0; }

LocalBroker::LocalBroker(int players, int matchmakers) : dir_("tarnwick-rooms") {
  script_ = Spawn("/bin/bash",
                  {std::string(TARNWICK_SOURCE_DIR) + "/scripts/local-rooms.sh", "--dir", (dir_.path() / "run").string(),
                   "--players", std::to_string(players), "--matchmakers", std::to_string(matchmakers), "--matchmaker",
                   std::string(TARNWICK_BINARY_DIR) + "/matchmaker/tarnwick-matchmaker"},
                  dir_.path() / "script.log");
  const auto until = std::chrono::steady_clock::now() + kStartLimit;
  while (std::chrono::steady_clock::now() < until) {
    if (std::filesystem::exists(dir_.path() / "run" / "ready")) {
      ready_ = true;
      return;
    }
    if (waitpid(script_, nullptr, WNOHANG) == script_) {
      script_ = -1;
      return;
    }
    std::this_thread::sleep_for(kPoll);
  }
}

LocalBroker::~LocalBroker() { Stop(); }

void LocalBroker::Stop() {
  if (script_ <= 0) return;
  kill(script_, SIGTERM);
  if (!WaitExit(script_, kStopLimit)) {
    // The negative pid reaches the whole process group, so children that the script left running
    // end too.
    kill(-script_, SIGKILL);
    waitpid(script_, nullptr, 0);
  }
  script_ = -1;
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::filesystem::path& output)
    : pid_(Spawn(program, args, output)) {}

ChildProcess::~ChildProcess() { Kill(SIGKILL); }

void ChildProcess::Kill(int signal) {
  if (pid_ <= 0) return;
  kill(pid_, signal);
  // SIGKILL cannot be ignored, so this wait needs no limit. After another signal the child may run
  // on; its pid is then kept for the destructor to kill.
  if (signal == SIGKILL) waitpid(pid_, nullptr, 0);
  else if (!WaitExit(pid_, kStopLimit)) return;
  pid_ = -1;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
  int status = 0;
  if (pid_ <= 0 || !WaitExit(pid_, limit, &status)) return std::nullopt;
  pid_ = -1;
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace test
