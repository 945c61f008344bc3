#pragma once
#include <string>
#include <vector>

namespace eng {

// One ad request: the devices that must be served test ads.
struct AdRequest {
  std::vector<std::string> testDevices;
};

}  // namespace eng
