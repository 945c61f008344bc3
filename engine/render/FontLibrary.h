#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontFace.h"
#include "engine/render/FontFile.h"

namespace eng {

// Finds the fallback chain of font faces on disk and opens them at the sizes text asks for.
// Files are found by plain name under the search roots (no fontconfig); a missing file is
// logged and skipped, so text falls through to the next face in the chain.
class FontLibrary {
 public:
  struct ChainEntry {
    std::string fileName;
    std::string family;     // face to pick inside a collection; empty = the first face
    bool regional = false;  // family gets the CJK region suffix (" KR", " JP", " SC", " TC")
  };

  static std::vector<std::filesystem::path> DefaultRoots();
  // Latin/Cyrillic/Vietnamese, CJK, Thai, Devanagari: every interface language.
  static std::vector<ChainEntry> DefaultChain();

  explicit FontLibrary(std::vector<std::filesystem::path> roots = DefaultRoots(),
                       std::vector<ChainEntry> chain = DefaultChain());
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Han characters take the glyph forms of the language: ko KR, ja JP, zh-Hans SC, zh-Hant TC.
  void SetLanguage(std::string_view code);
  const std::string& cjkRegion() const { return region_; }

  // The faces found, in fallback order.
  const std::vector<FontFace>& faces() const { return faces_; }
  // Changes whenever the chain changes, so caches of rendered text can tell.
  unsigned generation() const { return generation_; }

  // The chain face at `index` opened at `pixelSize`; null when it fails to open. Pointers stay
  // valid until a different size is asked for while many sizes are open.
  Font* FontAt(std::size_t index, int pixelSize);

 private:
  void IndexFiles();
  void ResolveChain();
  std::optional<FontFace> Resolve(const ChainEntry& entry);
  long FaceIndexOf(const std::string& path, const std::string& family);
  // The file mapped once, shared by every size opened from it.
  std::shared_ptr<const FontFile> FileOf(const std::string& path);

  std::vector<std::filesystem::path> roots_;
  std::vector<ChainEntry> chain_;
  bool ttfReady_ = false;
  std::string region_ = "KR";
  std::map<std::string, std::filesystem::path> files_;  // lower-cased file name -> first path found
  std::vector<FontFace> faces_;
  unsigned generation_ = 0;
  std::map<std::string, std::shared_ptr<const FontFile>> mapped_;  // by path; null when it failed
  std::map<std::pair<std::size_t, int>, std::unique_ptr<Font>> open_;
};

}  // namespace eng
