#pragma once
#include <memory>
#include <string>

namespace eng {
class Sprite;
}

// The drawn sprite of an item's icon path: the sprite of that name, or the kind's shared picture
// ("IC_rod_05" is drawn as "IC_rod") while the level icons have no art of their own.
class ItemIcon {
 public:
  static std::shared_ptr<const eng::Sprite> Sprite(const std::string& iconPath);
  static std::string DrawnName(const std::string& iconPath);
};
