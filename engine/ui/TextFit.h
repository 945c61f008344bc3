#pragma once
#include <string_view>

namespace eng {

// Font sizes (in canvas units) at which a text fits a width, measured with the game's fonts as
// they will be drawn. Each answer is the largest size from `largest` down to `smallest` that fits,
// and `smallest` when none does.
class TextFit {
 public:
  // All of the text on one line.
  static int OneLine(std::string_view text, float width, int largest, int smallest);
  // Wrapped at the width with no word broken: each word of a spaced script fits on a line
  // (ideographs and Thai may break anywhere).
  static int Wrapped(std::string_view text, float width, int largest, int smallest);
};

}  // namespace eng
