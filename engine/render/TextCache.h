/*
 * Bounds cached text blocks by number and by bytes. A list keeps them in order of use and a hash
 * map leads from a key to its list node, so lookup and reordering need no scan.
 */
#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderedText.h"
#include "engine/render/TextStyle.h"

namespace eng {

// Rendered text blocks, least recently used dropped first once either bound is passed.
class TextCache {
 public:
  // Blocks are shared only when every field is equal. A new fontGeneration makes older entries
  // unmatched; they leave by eviction or Clear.
  struct Key {
    std::string text;
    int pixelSize = 0;
    std::uint32_t rgb = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    int wrapWidth = 0;
    float lineSpacing = 1;
    bool richText = true;
    unsigned fontGeneration = 0;
    bool operator==(const Key&) const = default;
  };
  struct Limits {
    std::size_t entries = 512;
    // This is 50331648 bytes, or twelve blocks of 1024 by 1024 pixels.
    std::size_t bytes = 48u << 20;  // texture pixels, 4 bytes each
  };

  TextCache() : TextCache(Limits{}) {}
  explicit TextCache(Limits limits) : limits_(limits) {}

  static Key KeyFor(std::string_view text, const TextStyle& style, unsigned fontGeneration);

  std::shared_ptr<const RenderedText> Find(const Key& key);
  void Insert(const Key& key, std::shared_ptr<const RenderedText> value);
  void Clear();

  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t hits() const { return hits_; }
  std::size_t misses() const { return misses_; }

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Key key;
    std::shared_ptr<const RenderedText> value;
  };
  static std::size_t BytesOf(const RenderedText& text) {
    // Widened before multiplying so the product is not computed in int; 256 by 64 gives 65536.
    return static_cast<std::size_t>(text.width) * text.height * 4;
  }
  void EvictOverLimits();

  Limits limits_;
  std::list<Entry> entries_;  // most recently used first
  // List iterators survive changes to other nodes, so they can be stored here.
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  std::size_t bytes_ = 0, hits_ = 0, misses_ = 0;
};

}  // namespace eng
