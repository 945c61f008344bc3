#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Clips the drawing and the pointer hits of its subtree to its own rectangle (scroll viewports).
class RectMask2D : public Behaviour {};

}  // namespace eng
