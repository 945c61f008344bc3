#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <type_traits>

namespace test {

// Runs `act` in a child process and kills it (SIGKILL) the moment it has reported: what it saw
// comes back only when the child got that far and then died of the kill, nothing else.
// `act` returns what it saw (a plain value), or none when it could not act.
template <class Act>
auto KilledRightAfter(Act&& act) -> decltype(act()) {
  using Seen = typename decltype(act())::value_type;
  static_assert(std::is_trivially_copyable_v<Seen>, "what the child saw crosses a pipe");
  std::array<int, 2> channel{};
  if (pipe(channel.data()) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(channel[0]);
    const std::optional<Seen> seen = act();
    if (!seen) _exit(2);
    if (write(channel[1], &*seen, sizeof *seen) != sizeof *seen) _exit(3);
    raise(SIGKILL);
    _exit(4);
  }
  close(channel[1]);
  Seen seen{};
  const bool got = read(channel[0], &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen);
  close(channel[0]);
  int status = 0;
  const bool killed = waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!got || !killed) return std::nullopt;
  return seen;
}

}  // namespace test
