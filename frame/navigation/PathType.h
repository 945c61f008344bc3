#pragma once

namespace BaseFrame {

// What a navigation history entry stands for.
enum class PathType { Ui = 0, Scene = 1 };

}  // namespace BaseFrame
