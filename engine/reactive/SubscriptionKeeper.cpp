/*
 * Stores each token beside a reference to its owner, ending it in Update once that owner is gone,
 * or in OnDestroy with the whole object.
 */
#include "engine/reactive/SubscriptionKeeper.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

SubscriptionKeeper& SubscriptionKeeper::On(GameObject& object) {
  // An existing keeper is reused, so all behaviours of an object share it.
  if (auto* keeper = object.GetComponent<SubscriptionKeeper>()) return *keeper;
  return *object.AddComponent<SubscriptionKeeper>();
}

void SubscriptionKeeper::Keep(Behaviour* owner, Disposable subscription) {
  entries_.emplace_back(owner, std::move(subscription));
}

void SubscriptionKeeper::Update() {
  // The usual frame ends here, with the list untouched.
  if (std::all_of(entries_.begin(), entries_.end(), [](const auto& e) { return static_cast<bool>(e.first); })) return;
  auto entries = std::move(entries_);
  entries_.clear();
  std::vector<Disposable> orphaned;
  for (auto& entry : entries) {
    if (entry.first)
      entries_.push_back(std::move(entry));
    else
      orphaned.push_back(std::move(entry.second));
  }
  // Disposed outside the list: ending a subscription may add new ones here.
  for (Disposable& subscription : orphaned) subscription.Dispose();
}

void SubscriptionKeeper::OnDestroy() {
  // Moved out before disposing, because a dispose callback may reach Keep and grow entries_ during
  // the loop.
  auto ended = std::move(entries_);
  entries_.clear();
  for (auto& entry : ended) entry.second.Dispose();
}

}  // namespace eng
