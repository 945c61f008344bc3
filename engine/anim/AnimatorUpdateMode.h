#pragma once

namespace eng {

// Which clock advances an animation: scaled game time (stands still at time scale 0) or real time.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

}  // namespace eng
