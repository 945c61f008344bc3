#pragma once

namespace BaseFrame {

// IN clears the screen, OUT covers it; the two-way kinds do one then the other.
enum class FadeType { IN = 0, OUT = 1, INOUT = 2, OUTIN = 3 };

}  // namespace BaseFrame
