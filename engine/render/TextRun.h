#pragma once
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/TextScript.h"

namespace eng {

// Consecutive characters drawn with one font of the chain, in one script and colour.
struct TextRun {
  std::u32string text;
  int fontIndex = -1;  // index into the font chain; -1 when no font exists (drawn as boxes)
  TextScript script = TextScript::Common;
  std::optional<Color> color;
};

}  // namespace eng
