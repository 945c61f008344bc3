#pragma once
#include "engine/core/Behaviour.h"

namespace BaseFrame {

// A marker behaviour for the ball objects of the templates; it does nothing itself.
class Ball : public eng::Behaviour {};

}  // namespace BaseFrame
