#pragma once
#include <string>

// One app the cross-promotion notice names: its store id and its banner's address without extension.
struct AppInfomation {
  std::string id;
  std::string url;

  bool operator==(const AppInfomation&) const = default;
};
