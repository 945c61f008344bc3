#pragma once
#include <string>

namespace eng {

// One face of a font file on disk (collections such as .ttc hold several).
struct FontFace {
  std::string path;
  long index = 0;
  std::string family;
};

}  // namespace eng
