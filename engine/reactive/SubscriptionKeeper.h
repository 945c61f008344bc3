#pragma once
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"

namespace eng {

class GameObject;

// Hidden component that holds the subscriptions tied to behaviours of its object (Disposable::AddTo)
// and ends them when the object is destroyed.
class SubscriptionKeeper final : public Behaviour {
 public:
  static SubscriptionKeeper& On(GameObject& object);
  void Keep(Behaviour* owner, Disposable subscription);

 protected:
  // A behaviour destroyed on its own leaves its subscriptions here; they are let go at the next update.
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<std::pair<Ref<Behaviour>, Disposable>> entries_;
};

}  // namespace eng
