#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/device/ILinkOpener.h"

namespace eng {

// Opens links allowed by LinkRule with xdg-open, started from an argument vector (never a shell).
// Tests pass their own spawn function so no browser opens.
class DesktopLinkOpener : public ILinkOpener {
public:
  using Spawn = std::function<bool(const std::vector<std::string>& arguments, std::string& error)>;

  DesktopLinkOpener();
  explicit DesktopLinkOpener(Spawn spawn);

  bool Open(const std::string& url) override;

  // posix_spawnp of arguments[0] in its own process group; a waiting thread reaps the child.
  static bool SpawnProcess(const std::vector<std::string>& arguments, std::string& error);

private:
  Spawn spawn_;
};

}  // namespace eng
