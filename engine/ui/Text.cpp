/*
 * Renders the label to a texture at its on-screen pixel size, then places that texture in the
 * layout rectangle by its alignment, without scaling the glyphs.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/TextRenderer.h"

namespace eng {

void Text::Draw(UiDrawContext& context, const UiNode& node) {
  const RectF& r = node.layout.rect;
  Color tint = DrawColor(node.alpha);
  if (!context.text || text.empty() || tint.a <= 0) return;
  TextStyle style;
  style.pixelSize = static_cast<int>(std::lround(fontSize * node.layout.scale.y));
  if (style.pixelSize <= 0) return;
  style.color = tint;
  style.alignment = alignment;
  // Zero stands for no wrapping here, so a rectangle narrower than one pixel still asks for a
  // width of 1.
  style.wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(r.w))) : 0;
  style.lineSpacing = lineSpacing;
  style.richText = supportRichText;
  auto rendered = context.text->Render(text, style);
  if (!rendered || !rendered->texture) return;
  // Whole pixels keep the glyphs crisp.
  float x = std::round(r.x + (r.w - rendered->width) * HorizontalFraction(alignment));
  float y = std::round(r.y + (r.h - rendered->height) * VerticalFraction(alignment));
  const float margin = static_cast<float>(rendered->inkMargin);
  // Alignment used the width without the margin, so the texture is widened by it on both sides and
  // the text stays put.
  RectF dest{x - margin, y, rendered->width + 2 * margin, static_cast<float>(rendered->height)};
  context.renderer.DrawTexture(*rendered->texture, std::nullopt, dest, {Color{1, 1, 1, tint.a}, 0, {0.5f, 0.5f}});
}

}  // namespace eng
