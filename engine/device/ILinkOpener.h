#pragma once
#include <string>

namespace eng {

class ILinkOpener {
public:
  virtual ~ILinkOpener() = default;

  // Hands a web or store link to the system. False when the link is refused or cannot be opened.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace eng
