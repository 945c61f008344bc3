#pragma once
#include <string>

namespace eng {

// One mediation adapter as the ad network reports it after initialisation.
struct AdapterStatus {
  std::string name;
  std::string description;
  int latencyMs = 0;
  std::string state;  // "Ready" or "NotReady"
};

}  // namespace eng
