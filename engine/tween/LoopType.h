#pragma once

namespace eng {

// How a looping tween starts its next cycle.
enum class LoopType {
  Restart,  // from the start value again
  Yoyo,     // back and forth: every second cycle runs backwards
};

}  // namespace eng
