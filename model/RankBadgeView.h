#pragma once
#include <string>

// How one rank badge shows: title key (multiplayer texts), badge number, rank range and sprite.
struct RankBadgeView {
  std::string titleKey;
  std::string number;
  std::string rangeText;
  std::string spriteName;
  bool numberShown = true;  // the champion hides its number

  static RankBadgeView Of(int badge);
};
