/*
 * Indexes the font files under the roots by lower-cased name, resolves the chain to faces for the
 * current region, and opens those faces on demand per pixel size. The constructor indexes once; a
 * change of region only resolves the chain again. Mapped files are kept for the library's whole
 * life, while open fonts are dropped when the chain changes or too many sizes pile up.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/services/Log.h"

namespace eng {

namespace {

constexpr std::size_t kMaxOpenFonts = 48;
constexpr long kMaxFacesInCollection = 16;

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Matches on the start of the code, then looks for a script or territory: "zh-Hant" and "zh-TW"
// give TC, plain "zh" gives SC.
std::string RegionOf(std::string_view code) {
  std::string lang = Lower(code);
  if (lang.rfind("ja", 0) == 0) return "JP";
  if (lang.rfind("zh", 0) == 0) {
    bool traditional = lang.find("hant") != std::string::npos || lang.find("tw") != std::string::npos ||
                       lang.find("hk") != std::string::npos || lang.find("mo") != std::string::npos;
    return traditional ? "TC" : "SC";
  }
  // Korean is the game's home language, so Han text elsewhere takes Korean forms.
  return "KR";
}

}  // namespace

std::vector<std::filesystem::path> FontLibrary::DefaultRoots() {
  return {std::filesystem::path(TARNWICK_RESOURCE_DIR) / "Fonts", "/usr/share/fonts", "/usr/local/share/fonts"};
}

std::vector<FontLibrary::ChainEntry> FontLibrary::DefaultChain() {
  return {{"NotoSans-Regular.ttf", "", false},
          {"NotoSansCJK-Regular.ttc", "Noto Sans CJK", true},
          {"NotoSansThai-Regular.ttf", "", false},
          {"NotoSansDevanagari-Regular.ttf", "", false}};
}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> roots, std::vector<ChainEntry> chain)
    : roots_(std::move(roots)), chain_(std::move(chain)) {
  // On failure faces_ stays empty, so FontAt returns null for every index.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) {
    Log::Error(LogCategory::System,
               std::string("Fonts: SDL_ttf unavailable: ") + TTF_GetError() + "; text draws as boxes");
    return;
  }
  IndexFiles();
  ResolveChain();
}

FontLibrary::~FontLibrary() {
  // Fonts have to close while SDL_ttf is still running, so they go before TTF_Quit instead of with
  // the members.
  open_.clear();
  if (ttfReady_) TTF_Quit();
}

void FontLibrary::IndexFiles() {
  for (const auto& root : roots_) {
    std::error_code ec;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // A root that does not exist sets ec and ends its loop without throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(root, options, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      // emplace keeps the first path for a name, so earlier roots win: a font in the resource
      // directory hides one of the same name in /usr/share/fonts.
      if (it->is_regular_file(ec)) files_.emplace(Lower(it->path().filename().string()), it->path());
    }
  }
}

void FontLibrary::SetLanguage(std::string_view code) {
  std::string region = RegionOf(code);
  if (region == region_) return;
  region_ = region;
  if (ttfReady_) ResolveChain();
}

void FontLibrary::ResolveChain() {
  // Keys in open_ are positions in faces_, which may name other faces after this, so the fonts go
  // first. Font pointers handed out earlier die here.
  open_.clear();
  faces_.clear();
  for (const ChainEntry& entry : chain_) {
    if (std::optional<FontFace> face = Resolve(entry)) faces_.push_back(*face);
  }
  if (faces_.empty()) Log::Error(LogCategory::System, "Fonts: no font found; text draws as boxes");
  ++generation_;
}

std::optional<FontFace> FontLibrary::Resolve(const ChainEntry& entry) {
  auto file = files_.find(Lower(entry.fileName));
  if (file == files_.end()) {
    Log::Warning(LogCategory::System, "Fonts: " + entry.fileName + " not found; using the next font");
    return std::nullopt;
  }
  // "Noto Sans CJK" with region JP becomes "Noto Sans CJK JP", the family name searched for in the
  // collection.
  std::string family = entry.regional ? entry.family + " " + region_ : entry.family;
  FontFace face{file->second.string(), 0, family};
  if (!family.empty()) face.index = FaceIndexOf(face.path, family);
  if (face.index < 0) {
    Log::Warning(LogCategory::System, "Fonts: no face \"" + family + "\" in " + face.path + "; using its first face");
    face.index = 0;
  }
  // A trial open, dropped at once, keeps unreadable files out of faces_. The mapping it made stays
  // in mapped_ for later sizes.
  std::unique_ptr<Font> probe = Font::Open(face, FileOf(face.path), 12);
  if (!probe) return std::nullopt;
  return face;
}

// Opens the faces one by one and compares family names. The first index that fails to open ends
// the search, as it normally lies past the last face; -1 means no match.
long FontLibrary::FaceIndexOf(const std::string& path, const std::string& family) {
  for (long index = 0; index < kMaxFacesInCollection; ++index) {
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 12, index);
    if (!font) break;
    const char* name = TTF_FontFaceFamilyName(font);
    bool match = name && family == name;
    TTF_CloseFont(font);
    if (match) return index;
  }
  return -1;
}

std::shared_ptr<const FontFile> FontLibrary::FileOf(const std::string& path) {
  // try_emplace leaves a null entry for a new path, so a failed mapping is remembered and not
  // tried again.
  auto [it, added] = mapped_.try_emplace(path);
  if (added) it->second = FontFile::Map(path);
  return it->second;
}

Font* FontLibrary::FontAt(std::size_t index, int pixelSize) {
  if (index >= faces_.size() || pixelSize <= 0) return nullptr;
  auto key = std::make_pair(index, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  if (open_.size() >= kMaxOpenFonts) {
    // Closes the fonts of every other size and keeps this one's, so the fonts of the text being
    // drawn survive. With 48 open, a new font at size 20 leaves just those of size 20 before it is
    // added.
    std::erase_if(open_, [&](const auto& entry) { return entry.first.second != pixelSize; });
  }
  auto font = Font::Open(faces_[index], FileOf(faces_[index].path), pixelSize);
  Font* raw = font.get();
  open_.emplace(key, std::move(font));  // a failed open is remembered as null, not retried every frame
  return raw;
}

}  // namespace eng
