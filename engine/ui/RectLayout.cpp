/*
 * Turns rect transforms into screen rectangles by walking from a root rectangle down to the wanted
 * object, with each level's result serving as the parent of the next. Compute gathers the chain
 * and picks the root, then Place handles rect transforms and PassThrough handles plain ones.
 * ScreenToLocal runs the finished layout backwards for pointer positions. Nothing is cached, so
 * every call repeats the whole walk.
 */
#include "engine/ui/RectLayout.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// Screen rotation from a transform's z rotation: positive z turns counter-clockwise with y up,
// which is clockwise on a y-down screen negated.
float ScreenRotation(const Transform& t) {
  Quaternion q = t.localRotation();
  // For a pure z rotation, z and w are the sine and cosine of half the angle, hence the doubling:
  // a 90 degree turn gives atan2 = 45 and returns -90.
  return -2.0f * std::atan2(q.z, q.w) * kRadToDeg;
}

}  // namespace

LayoutRect RectLayout::Place(const RectTransform& child, const LayoutRect& parent) {
  const RectF& p = parent.rect;
  Vector2 s = parent.scale;
  float left = p.x + child.anchorMin.x * p.w, right = p.x + child.anchorMax.x * p.w;
  float low = p.bottom() - child.anchorMin.y * p.h, high = p.bottom() - child.anchorMax.y * p.h;
  Vector3 local = child.localScale();
  Vector2 own{std::fabs(local.x), std::fabs(local.y)};
  // Anchor span is already in pixels, so only sizeDelta takes the parent's scale. With both
  // anchors at 0.5 in a 200 pixel wide parent at scale 2, sizeDelta 30 gives 60 pixels.
  float w = ((right - left) + child.sizeDelta.x * s.x) * own.x;
  float h = ((low - high) + child.sizeDelta.y * s.y) * own.y;
  // The pivot point leaves out the child's own scale, so scaling grows the rectangle about its
  // pivot.
  float pivotX = left + (right - left) * child.pivot.x + child.anchoredPosition.x * s.x;
  float pivotY = low - (low - high) * child.pivot.y - child.anchoredPosition.y * s.y;
  LayoutRect out;
  out.rect = {pivotX - child.pivot.x * w, pivotY - (1 - child.pivot.y) * h, w, h};
  out.scale = {s.x * own.x, s.y * own.y};
  out.rotation = parent.rotation + ScreenRotation(child);
  return out;
}

LayoutRect RectLayout::PassThrough(const Transform& child, const LayoutRect& parent) {
  LayoutRect out = parent;
  Vector3 local = child.localScale();
  out.scale = {parent.scale.x * std::fabs(local.x), parent.scale.y * std::fabs(local.y)};
  out.rotation = parent.rotation + ScreenRotation(child);
  return out;
}

LayoutRect RectLayout::Compute(const Transform& transform) {
  std::vector<const Transform*> chain;
  const Canvas* root = nullptr;
  for (const Transform* t = &transform; t; t = t->parent()) {
    chain.push_back(t);
    // Later matches overwrite earlier ones, so the outermost enabled canvas wins.
    if (auto* canvas = t->gameObject()->GetComponent<Canvas>(); canvas && canvas->enabled()) root = canvas;
  }
  LayoutRect at{{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, {1, 1}, 0};
  std::size_t start = chain.size();
  if (root) {
    while (start > 0 && chain[start - 1] != root->transform()) --start;
    at = root->RootLayout();
    // RootLayout already is the canvas's own rectangle, so placing starts one level below it.
    --start;
  }
  for (std::size_t i = start; i-- > 0;) {
    const Transform* t = chain[i];
    auto* rect = dynamic_cast<const RectTransform*>(t);
    at = rect ? Place(*rect, at) : PassThrough(*t, at);
  }
  return at;
}

Vector2 RectLayout::InputToScreen(Vector2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }
Vector2 RectLayout::ScreenToInput(Vector2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }

Vector2 RectLayout::ScreenToLocal(const RectTransform& transform, Vector2 inputPosition) {
  LayoutRect placed = Compute(transform);
  Vector2 screen = InputToScreen(inputPosition);
  float pivotX = placed.rect.x + transform.pivot.x * placed.rect.w;
  float pivotY = placed.rect.y + (1 - transform.pivot.y) * placed.rect.h;
  // A zero scale divides by 1 instead, which keeps the result finite.
  float sx = placed.scale.x != 0 ? placed.scale.x : 1, sy = placed.scale.y != 0 ? placed.scale.y : 1;
  return {(screen.x - pivotX) / sx, (pivotY - screen.y) / sy};
}

}  // namespace eng
