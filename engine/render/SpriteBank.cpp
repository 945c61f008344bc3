/*
 * Turns names into sprites and keeps every result, so a name is resolved once per bank. An image
 * file is tried first, then a catalogue description, then the checker. Image and checker textures
 * are made at once, while a described sprite carries a closure that draws it when its texture is
 * first asked for. That closure reaches back into the bank for the renderer and the label text, so
 * it checks that the bank still exists.
 */
#include "engine/render/SpriteBank.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "engine/render/ImageCodec.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

constexpr int kPlaceholderSize = 32;
constexpr int kPlaceholderCell = 8;

std::string Lower(std::string_view s) {
  std::string out(s);
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // above 127 may be as plain char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Sprite names may hold sub-folders but never leave the sprite folder.
bool IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The bound includes the end of the name, so "a/" yields a last empty part and is refused; "a/b"
  // gives "a" and "b" and passes.
  while (start <= name.size()) {
    std::size_t end = std::min(name.find('/', start), name.size());
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// Finds `part` in `dir`, the exact name first, then ignoring case.
std::optional<std::filesystem::path> FindEntry(const std::filesystem::path& dir, const std::string& part) {
  std::error_code ec;
  if (std::filesystem::exists(dir / part, ec)) return dir / part;
  std::string wanted = Lower(part);
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (Lower(entry.path().filename().string()) == wanted) return entry.path();
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path SpriteBank::DefaultDirectory() {
  return std::filesystem::path(TARNWICK_RESOURCE_DIR) / "Sprites";
}

// The catalogue path is built from the member, since the parameter has already been moved from;
// directory_ must stay declared before catalog_.
SpriteBank::SpriteBank(IRenderer& renderer, TextRenderer* labels, std::filesystem::path directory)
    : renderer_(renderer),
      labels_(labels),
      directory_(std::move(directory)),
      catalog_(SpriteCatalog::Load(directory_ / "sprites.json")) {}

std::shared_ptr<const Sprite> SpriteBank::Get(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  auto sprite = Make(std::string(name));
  // Placeholders are kept too, so a file added later under that name is not noticed by this bank.
  sprites_.emplace(std::string(name), sprite);
  return sprite;
}

bool SpriteBank::Has(std::string_view name) const {
  return IsSafeName(name) && (catalog_.Find(name) || ImageFile(name));
}

// Walks the name one folder at a time so each part can differ in case: "ui/heart" looks for "ui",
// then for "heart.png" inside what was found.
std::optional<std::filesystem::path> SpriteBank::ImageFile(std::string_view name) const {
  std::filesystem::path at = directory_;
  std::string path = std::string(name) + ".png";
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = std::min(path.find('/', start), path.size());
    auto found = FindEntry(at, path.substr(start, end - start));
    if (!found) return std::nullopt;
    at = *found;
    start = end + 1;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(at, ec)) return std::nullopt;
  // A link may not lead out of the sprite folder.
  std::error_code realError, rootError;
  auto real = std::filesystem::canonical(at, realError);
  auto root = std::filesystem::canonical(directory_, rootError);
  // Both paths are resolved first, then compared part by part. Reaching the root's end means the
  // root is a full prefix; a sibling folder such as "Sprites2" does not match "Sprites".
  if (realError || rootError || std::mismatch(root.begin(), root.end(), real.begin(), real.end()).first != root.end()) {
    Log::Warning(LogCategory::Contents, "Sprites: " + at.string() + " leads outside the sprite folder; ignored");
    return std::nullopt;
  }
  return at;
}

std::shared_ptr<const Sprite> SpriteBank::Make(const std::string& name) {
  if (!IsSafeName(name)) return Placeholder(name, "not a valid sprite name");
  if (auto file = ImageFile(name)) {
    // An image that cannot be read falls through to the description, if there is one.
    if (auto sprite = FromImage(name, *file)) return sprite;
  }
  if (const SpriteDescription* description = catalog_.Find(name)) {
    Vector2 size{static_cast<float>(std::max(0, description->width)), static_cast<float>(std::max(0, description->height))};
    // A sprite can outlive its bank (a renderer installed later makes a new one): it then draws nothing.
    auto draw = [alive = std::weak_ptr<SpriteBank>(alive_), copy = *description]() -> std::shared_ptr<Texture> {
      // The locked pointer has a deleter that does nothing: it shows that the bank exists but does
      // not keep it alive. The description was copied into the closure, so it does not depend on
      // the catalogue.
      const std::shared_ptr<SpriteBank> bank = alive.lock();
      return bank ? bank->renderer_.CreateTexture(ShapeRasterizer::Draw(copy, bank->labels_)) : nullptr;
    };
    return std::make_shared<Sprite>(name, draw, size);
  }
  return Placeholder(name, "no image and no description");
}

std::shared_ptr<const Sprite> SpriteBank::FromImage(const std::string& name, const std::filesystem::path& file) {
  SDL_Surface* surface = IMG_Load(file.string().c_str());
  if (!surface) {
    Log::Error(LogCategory::Contents, "Sprites: cannot read " + file.string() + ": " + IMG_GetError());
    return nullptr;
  }
  PixelBuffer pixels = ImageCodec::FromSurface(surface);
  // Freed before the empty check, so both ways out release the surface.
  SDL_FreeSurface(surface);
  if (pixels.empty()) return nullptr;
  Vector2 size{static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
  return std::make_shared<Sprite>(name, renderer_.CreateTexture(pixels), size, false);
}

std::shared_ptr<const Sprite> SpriteBank::Placeholder(const std::string& name, const char* reason) {
  Log::Warning(LogCategory::Contents, "Sprites: \"" + name + "\": " + reason + "; drawing a placeholder");
  PixelBuffer pixels = ShapeRasterizer::Checker(kPlaceholderSize, kPlaceholderCell);
  Vector2 size{static_cast<float>(kPlaceholderSize), static_cast<float>(kPlaceholderSize)};
  return std::make_shared<Sprite>(name, renderer_.CreateTexture(pixels), size, true);
}

}  // namespace eng
