/*
 * Checks a link against LinkRule, then hands it to a replaceable spawn function, which by default
 * starts a process. With that default, Open returns true once the child has started and does not
 * wait to learn whether a browser appeared. Refusals and spawn failures are logged and give false.
 */
#include "engine/device/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <utility>

#include "engine/services/Log.h"
#include "engine/device/LinkRule.h"

extern char** environ;

namespace eng {

DesktopLinkOpener::DesktopLinkOpener() : spawn_(SpawnProcess) {}

DesktopLinkOpener::DesktopLinkOpener(Spawn spawn) : spawn_(std::move(spawn)) {}

bool DesktopLinkOpener::Open(const std::string& url) {
  std::string reason;
  if (!LinkRule::Allows(url, reason)) {
    Log::Info(LogCategory::System, "Link refused (" + reason + "): " + LinkRule::Printable(url));
    return false;
  }
  std::string error;
  if (!spawn_({"xdg-open", url}, error)) {
    Log::Info(LogCategory::System, "Cannot open link " + LinkRule::Printable(url) + ": " + error);
    return false;
  }
  return true;
}

bool DesktopLinkOpener::SpawnProcess(const std::vector<std::string>& arguments, std::string& error) {
  if (arguments.empty()) {
    error = "no program given";
    return false;
  }
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // The spawned program finds the end of its arguments by this null pointer.
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Its own process group, so Ctrl+C on the game does not also close the browser.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 stands for the child's own process id.
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t child = 0;
  // posix_spawnp returns the error number itself, which is why strerror gets `failure` and not
  // errno.
  int failure = posix_spawnp(&child, argv[0], nullptr, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (failure != 0) {
    error = arguments[0] + ": " + std::strerror(failure);
    return false;
  }
  // An exited child stays a zombie until it is waited for. The thread copies the pid, since it
  // outlives this call.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace eng
