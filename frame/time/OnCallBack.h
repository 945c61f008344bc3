#pragma once
#include <functional>

#include "engine/core/Object.h"

namespace BaseFrame {

// What a time schedule calls back: the event id it was given and the object it was handed
// (null when that object has been destroyed meanwhile).
using OnCallBack = std::function<void(int nValue, eng::Object* pObject)>;

}  // namespace BaseFrame
