#pragma once
#include <string>
#include <vector>

#include "engine/device/ILinkOpener.h"
#include "engine/device/LinkRule.h"

namespace eng {

// Records every link asked for; answers as the desktop opener would, without opening anything.
class FakeLinkOpener : public ILinkOpener {
public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    std::string reason;
    return LinkRule::Allows(url, reason);
  }

  std::vector<std::string> opened;
};

}  // namespace eng
