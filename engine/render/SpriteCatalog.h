#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/SpriteDescription.h"

namespace eng {

// The procedural sprite descriptions of sprites.json, by name. A broken file or entry is logged
// and left out; the rest still loads.
class SpriteCatalog {
 public:
  static SpriteCatalog Load(const std::filesystem::path& file);
  static SpriteCatalog Parse(std::string_view json, const std::string& origin);

  const SpriteDescription* Find(std::string_view name) const;
  std::size_t size() const { return entries_.size(); }

 private:
  std::map<std::string, SpriteDescription, std::less<>> entries_;
};

}  // namespace eng
