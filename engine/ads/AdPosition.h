#pragma once

namespace eng {

// Where a banner sits on the screen.
enum class AdPosition { Top, Center, Bottom };

}  // namespace eng
