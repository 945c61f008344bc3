#pragma once
#include <cstdint>

namespace BaseFrame {

// How an older clip sequence plays a clip; the values are bit flags, so a group can hold several.
enum class eAniType : std::uint8_t { None = 0, Once = 1, Loop = 2, Time = 4, Reverse = 8 };

constexpr std::uint8_t AniBits(eAniType type) { return static_cast<std::uint8_t>(type); }

}  // namespace BaseFrame
