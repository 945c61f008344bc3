#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Screen-space pivot of a rectangle transform (its pivot has y up).
Vector2 ScreenPivot(const GameObject& go) {
  const RectTransform* rect = go.rectTransform();
  return rect ? Vector2{rect->pivot.x, 1 - rect->pivot.y} : Vector2{0.5f, 0.5f};
}

// Where a ray from the centre of the unit square at `degrees` (y up) leaves the square.
Vector2 SquareEdge(float degrees) {
  float dx = std::cos(degrees * kDegToRad), dy = std::sin(degrees * kDegToRad);
  float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

// The sweep's angles from start to end, with every square corner in between, so a fan of
// triangles from the centre covers exactly the swept part of the square.
std::vector<float> SweepAngles(float start, float sweep, bool clockwise) {
  std::vector<float> angles{start};
  float direction = clockwise ? -1.0f : 1.0f;
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    float offset = std::fmod((corner - start) * direction + 720.0f, 360.0f);
    if (offset > 1e-3f && offset < sweep) angles.push_back(start + offset * direction);
  }
  std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return (a - b) * direction < 0; });
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
  angles.push_back(start + sweep * direction);
  return angles;
}

// Two triangles covering `rect` turned clockwise by `degrees` about `pivot` (fractions of it).
std::vector<Vertex> RotatedQuad(const RectF& rect, Vector2 pivot, float degrees, Color color) {
  Vector2 centre{rect.x + rect.w * pivot.x, rect.y + rect.h * pivot.y};
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  auto corner = [&](float x, float y) {
    Vector2 d{x - centre.x, y - centre.y};
    return Vertex{{centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c}, color, {}};
  };
  Vertex a = corner(rect.x, rect.y), b = corner(rect.right(), rect.y);
  Vertex d = corner(rect.x, rect.bottom()), e = corner(rect.right(), rect.bottom());
  return {a, b, e, a, e, d};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  RectTransform* rect = gameObject()->rectTransform();
  if (!rect || !sprite_) return;
  rect->sizeDelta = sprite_->size();
  // Stretched anchors would add the parent's span on top of the size.
  rect->anchorMax = rect->anchorMin;
}

void Image::Draw(UiDrawContext& context, const UiNode& node) {
  Color tint = DrawColor(node.alpha);
  const RectF& rect = node.layout.rect;
  if (tint.a <= 0 || rect.empty()) return;
  if (type == Type::Filled && fillMethod == FillMethod::Radial360) {
    if (fillAmount_ > 0) DrawRadialFill(context, node, tint);
    return;
  }
  if (type == Type::Filled) {
    if (fillAmount_ > 0) DrawLinearFill(context, node, tint);
    return;
  }
  if (sprite_ && sprite_->texture()) {
    int width = SizedTexture::PixelSize(rect.w), height = SizedTexture::PixelSize(rect.h);
    const Texture& texture = sized_.At(context.renderer, sprite_->texture(), width, height);
    // A copy made at the on-screen size is drawn at exactly that size, so nothing rescales it.
    bool copy = &texture != sprite_->texture().get();
    RectF dest = copy ? RectF{rect.x, rect.y, static_cast<float>(width), static_cast<float>(height)} : rect;
    context.renderer.DrawTexture(texture, std::nullopt, dest, {tint, node.layout.rotation, ScreenPivot(*gameObject())});
  } else if (node.layout.rotation != 0) {
    context.renderer.DrawTriangles(nullptr, RotatedQuad(rect, ScreenPivot(*gameObject()), node.layout.rotation, tint));
  } else {
    context.renderer.FillRect(rect, tint);
  }
}

void Image::DrawLinearFill(UiDrawContext& context, const UiNode& node, Color tint) {
  const RectF& r = node.layout.rect;
  const Texture* texture = sprite_ ? sprite_->texture().get() : nullptr;
  float tw = texture ? static_cast<float>(texture->width()) : 0,
        th = texture ? static_cast<float>(texture->height()) : 0;
  float f = fillAmount_;
  RectF src, dst;
  if (fillMethod == FillMethod::Horizontal) {
    bool fromRight = fillOrigin == kOriginRight;
    src = {fromRight ? tw * (1 - f) : 0, 0, tw * f, th};
    dst = {fromRight ? r.x + r.w * (1 - f) : r.x, r.y, r.w * f, r.h};
  } else {
    bool fromTop = fillOrigin == kOriginTop;
    src = {0, fromTop ? 0 : th * (1 - f), tw, th * f};
    dst = {r.x, fromTop ? r.y : r.y + r.h * (1 - f), r.w, r.h * f};
  }
  if (texture) {
    context.renderer.DrawTexture(*texture, src, dst, {tint, 0, {0.5f, 0.5f}});
  } else {
    context.renderer.FillRect(dst, tint);
  }
}

void Image::DrawRadialFill(UiDrawContext& context, const UiNode& node, Color tint) {
  static constexpr float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left (y up)
  const RectF& r = node.layout.rect;
  float start = kStart[std::clamp(fillOrigin, 0, 3)];
  std::vector<float> angles = SweepAngles(start, fillAmount_ * 360.0f, fillClockwise);
  auto vertex = [&](Vector2 unit) {
    return Vertex{{r.x + unit.x * r.w, r.y + (1 - unit.y) * r.h}, tint, {unit.x, 1 - unit.y}};
  };
  std::vector<Vertex> triangles;
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    triangles.push_back(vertex({0.5f, 0.5f}));
    triangles.push_back(vertex(SquareEdge(angles[i])));
    triangles.push_back(vertex(SquareEdge(angles[i + 1])));
  }
  const Texture* texture = sprite_ ? sprite_->texture().get() : nullptr;
  context.renderer.DrawTriangles(texture, triangles);
}

}  // namespace eng
