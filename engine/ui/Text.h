#pragma once
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A label: wraps at its rectangle's width, aligns inside the rectangle, colour tags inline.
// Lines that do not fit the height still draw (overflow), as text is never silently lost.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // at the rectangle's width
  bool supportRichText = true;
  float lineSpacing = 1;

  void Draw(UiDrawContext& context, const UiNode& node) override;
};

}  // namespace eng
