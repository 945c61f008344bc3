#pragma once

namespace eng {

// What a clip does at its end. Default defers to the player's wrap mode (Once if that is Default too).
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

}  // namespace eng
