#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace eng {

// What tweens are killed, paused and looked up by: a scene object (its tweens end when it is
// destroyed) or any other address used as an id (its owner must kill its tweens before it goes).
class TweenTarget {
 public:
  TweenTarget(const Object* object)  // NOLINT: targets are passed as plain pointers
      : key_(object), life_(object ? object->Life() : nullptr) {}
  TweenTarget(const void* id) : key_(id) {}  // NOLINT

  const void* key() const { return key_; }
  // False once a scene-object target has been destroyed.
  bool IsAlive() const { return !life_ || life_->alive; }

 private:
  const void* key_;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace eng
