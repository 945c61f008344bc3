/*
 * Stores and finds text blocks by key and drops the least recently used. A hit moves its entry to
 * the front of the list, so eviction can take from the back. Each change must update the list, the
 * index and the byte count together.
 */
#include "engine/render/TextCache.h"

#include <cmath>
#include <functional>

namespace eng {

namespace {

std::uint8_t Channel(float v) {
  // Clamped before the cast, so it cannot wrap: 0.5 gives 127.5, rounded to 128, and 1.7 gives
  // 255.
  return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255));
}

void Combine(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace

TextCache::Key TextCache::KeyFor(std::string_view text, const TextStyle& style, unsigned fontGeneration) {
  // Alpha is left out, so styles that differ only in alpha share one entry.
  std::uint32_t rgb = (Channel(style.color.r) << 16) | (Channel(style.color.g) << 8) | Channel(style.color.b);
  return {std::string(text), style.pixelSize, rgb,           style.alignment, style.wrapWidth,
          style.lineSpacing, style.richText,  fontGeneration};
}

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
  std::size_t seed = std::hash<std::string>{}(key.text);
  Combine(seed, std::hash<int>{}(key.pixelSize));
  Combine(seed, key.rgb);
  Combine(seed, static_cast<std::size_t>(key.alignment));
  Combine(seed, std::hash<int>{}(key.wrapWidth));
  Combine(seed, std::hash<float>{}(key.lineSpacing));
  Combine(seed, key.richText);
  Combine(seed, key.fontGeneration);
  return seed;
}

std::shared_ptr<const RenderedText> TextCache::Find(const Key& key) {
  auto it = index_.find(key);
  if (it == index_.end()) {
    ++misses_;
    return nullptr;
  }
  ++hits_;
  // Splicing relinks the node without invalidating iterators, so the index needs no update.
  entries_.splice(entries_.begin(), entries_, it->second);
  return it->second->value;
}

void TextCache::Insert(const Key& key, std::shared_ptr<const RenderedText> value) {
  if (auto it = index_.find(key); it != index_.end()) {
    bytes_ -= BytesOf(*it->second->value);
    entries_.erase(it->second);
    index_.erase(it);
  }
  // Counted before the move below empties `value`.
  bytes_ += BytesOf(*value);
  entries_.push_front({key, std::move(value)});
  index_[key] = entries_.begin();
  EvictOverLimits();
}

void TextCache::EvictOverLimits() {
  // The newest entry always stays, even when it alone is over the byte bound.
  while (entries_.size() > 1 && (entries_.size() > limits_.entries || bytes_ > limits_.bytes)) {
    bytes_ -= BytesOf(*entries_.back().value);
    // The index is erased first because the key lives in the list node.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
}

void TextCache::Clear() {
  entries_.clear();
  index_.clear();
  bytes_ = 0;
}

}  // namespace eng
