#include "engine/reactive/Disposable.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/SubscriptionKeeper.h"

namespace eng {

Disposable::Disposable(std::function<void()> onDispose) : state_(std::make_shared<State>()) {
  state_->onDispose = std::move(onDispose);
}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
  if (this != &other) {
    Dispose();
    state_ = std::move(other.state_);
  }
  return *this;
}

void Disposable::Dispose() {
  if (!state_ || state_->disposed) return;
  state_->disposed = true;
  // Taken out first: the call may dispose other tokens, or this one again.
  auto onDispose = std::move(state_->onDispose);
  state_->onDispose = nullptr;
  if (onDispose) onDispose();
}

void Disposable::AddTo(Behaviour* owner) && {
  if (isDisposed()) return;
  if (!owner || !owner->IsAlive() || !owner->gameObject()) {
    Dispose();  // nothing left to tie it to
    return;
  }
  state_->ownerLife = owner->Life();
  SubscriptionKeeper::On(*owner->gameObject()).Keep(owner, std::move(*this));
}

void Disposable::AddTo(CompositeDisposable& group) && { group.Add(std::move(*this)); }

void Disposable::Chain(Disposable inner) {
  auto held = std::make_shared<Disposable>(std::move(inner));  // std::function needs a copyable capture
  state_->onDispose = [held] { held->Dispose(); };
}

}  // namespace eng
