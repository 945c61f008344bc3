/*
 * Finds the sprite for an icon path, falling back from a level's own picture to the one its kind
 * shares.
 */
#include "shop/ItemIcon.h"

#include "engine/render/Graphics.h"
#include "engine/render/SpriteBank.h"

std::string ItemIcon::DrawnName(const std::string& iconPath) {
  if (iconPath.empty() || eng::Graphics::sprites().Has(iconPath)) return iconPath;
  const std::size_t cut = iconPath.rfind('_');
  // A leading underscore as the only one would leave an empty name, so such a path is kept whole.
  if (cut == std::string::npos || cut == 0) return iconPath;
  const std::string shared = iconPath.substr(0, cut);
  return eng::Graphics::sprites().Has(shared) ? shared : iconPath;
}

std::shared_ptr<const eng::Sprite> ItemIcon::Sprite(const std::string& iconPath) {
  if (iconPath.empty()) return nullptr;
  return eng::Graphics::GetSprite(DrawnName(iconPath));
}
