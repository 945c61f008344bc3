#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCatalog.h"

namespace eng {

class TextRenderer;

// Named sprites: Sprites/<name>.png when the file exists, else drawn from its sprites.json entry,
// else a magenta and black checker (logged once per name). Each is made once and kept.
class SpriteBank {
 public:
  static std::filesystem::path DefaultDirectory();

  // `labels` draws the text of labelled sprites; may be null.
  SpriteBank(IRenderer& renderer, TextRenderer* labels, std::filesystem::path directory = DefaultDirectory());
  SpriteBank(const SpriteBank&) = delete;
  SpriteBank& operator=(const SpriteBank&) = delete;

  // Never null.
  std::shared_ptr<const Sprite> Get(std::string_view name);
  // A file or a description exists for the name.
  bool Has(std::string_view name) const;
  const SpriteCatalog& catalog() const { return catalog_; }

 private:
  std::optional<std::filesystem::path> ImageFile(std::string_view name) const;
  std::shared_ptr<const Sprite> Make(const std::string& name);
  std::shared_ptr<const Sprite> FromImage(const std::string& name, const std::filesystem::path& file);
  std::shared_ptr<const Sprite> Placeholder(const std::string& name, const char* reason);

  IRenderer& renderer_;
  TextRenderer* labels_;
  std::filesystem::path directory_;
  SpriteCatalog catalog_;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
  // Expires with the bank, so its sprites that were never drawn know it is gone.
  std::shared_ptr<SpriteBank> alive_{this, [](SpriteBank*) {}};
};

}  // namespace eng
