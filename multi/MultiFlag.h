#pragma once
#include <string>

namespace eng {
class GameObject;
}

// A player's flag: the flag picture named by the country code when the game has one, else the
// plain flag with the code written on it. The code was checked on receipt (two lower-case letters).
class MultiFlag {
 public:
  static constexpr const char* kPlainFlag = "flag";
  static constexpr const char* kCodeLabel = "Code";

  static void Show(eng::GameObject& flag, const std::string& country);
};
