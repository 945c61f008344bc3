#pragma once
#include <string>

// One decoration image of the more-games screen: on disk (1) or not (0), and its path or address.
struct etcInfo {
  int nExist = 0;
  std::string strfile;
};
