#pragma once
#include <string>

namespace eng {

class ITelephony {
public:
  virtual ~ITelephony() = default;

  // The phone network's country, two lower-case letters ("kr"), or empty when none is known.
  virtual std::string NetworkCountryIso() const = 0;
};

}  // namespace eng
