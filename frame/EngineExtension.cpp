/*
 * Writes a colour as #RRGGBB text, leaving its alpha out.
 */
#include "frame/EngineExtension.h"

#include <cstdio>

namespace BaseFrame {

std::string EngineExtension::ToRGBHex(const eng::Color& c) {
  // Seven characters and the closing null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b));
  return text;
}

}  // namespace BaseFrame
