/*
 * Queues rectangles during a frame and draws them on Flush from highest depth to lowest, so lower
 * depths end up on top.
 */
#include "engine/render/ImmediateGui.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {

// Items queued in an earlier frame but never flushed are dropped at the first use in a new one.
void ImmediateGui::DropStale() {
  if (frame_ == Time::frameCount()) return;
  items_.clear();
  frame_ = Time::frameCount();
}

void ImmediateGui::DrawTexture(const RectF& rect, std::shared_ptr<const Sprite> texture, Color tint, int depth) {
  DropStale();
  items_.push_back({rect, std::move(texture), tint, depth});
}

std::vector<ImmediateGui::Item> ImmediateGui::Pending() {
  DropStale();
  std::vector<Item> ordered = items_;
  // Stable, so equal depths keep their call order.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  return ordered;
}

void ImmediateGui::Flush(IRenderer& renderer) {
  for (const Item& item : Pending()) {
    if (item.texture && item.texture->texture()) {
      DrawOptions options;
      options.tint = item.color;
      renderer.DrawTexture(*item.texture->texture(), std::nullopt, item.rect, options);
    } else {
      // Without a texture, the tint becomes a flat fill.
      renderer.FillRect(item.rect, item.color);
    }
  }
  items_.clear();
}

}  // namespace eng
