#pragma once
#include <string>

// One local push notice: shown `Seconds` after it is registered.
struct LocalPushDesc {
  int PushId = 0;
  std::string Title;
  std::string Message;
  int Seconds = 0;
};
