#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace eng {

class Behaviour;
class CompositeDisposable;

// A subscription token: disposing it ends the subscription, and so does letting it go.
// Move-only; disposing twice is harmless. Keep it, or hand it to AddTo.
class [[nodiscard]] Disposable {
 public:
  Disposable() = default;  // holds nothing: already disposed
  explicit Disposable(std::function<void()> onDispose);
  ~Disposable() { Dispose(); }
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;
  Disposable(Disposable&& other) noexcept = default;
  Disposable& operator=(Disposable&& other) noexcept;

  void Dispose();
  bool isDisposed() const { return !state_ || state_->disposed; }

  // Ends the subscription when the owner's object is destroyed; nothing is delivered once the owner is gone.
  void AddTo(Behaviour* owner) &&;
  void AddTo(CompositeDisposable& group) &&;

 private:
  template <class>
  friend class Observable;

  struct State {
    std::function<void()> onDispose;
    bool disposed = false;
    std::shared_ptr<ObjectLife> ownerLife;  // set by AddTo(owner)

    bool IsLive() const { return !disposed && (!ownerLife || ownerLife->alive); }
  };

  // Observable::Subscribe checks this before every delivery.
  std::weak_ptr<const State> Watch() const { return state_; }
  // Disposing this token also disposes `inner`.
  void Chain(Disposable inner);

  std::shared_ptr<State> state_;
};

}  // namespace eng
