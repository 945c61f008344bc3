#pragma once
#include <memory>

namespace eng {

// Shared liveness flag: weak handles read it to learn that their object is gone.
struct ObjectLife {
  bool alive = true;
};

// Base of everything that lives in a scene (game objects and their components).
class Object {
 public:
  Object() : life_(std::make_shared<ObjectLife>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  const std::shared_ptr<ObjectLife>& Life() const { return life_; }
  bool IsAlive() const { return life_->alive; }
  // True from the call to Destroy until the object is gone at the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

 protected:
  friend class Engine;
  void MarkDead() { life_->alive = false; }
  bool destroyPending_ = false;
  bool dying_ = false;  // its destruction is under way

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace eng
