#pragma once
#include <memory>
#include <utility>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ObserverList.h"

namespace eng {

// A value that tells its subscribers when it changes. Subscribing delivers the current value at once.
template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T initial) { core_->value = std::move(initial); }
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& value() const { return core_->value; }

  // Notifies only when the new value differs from the current one.
  void SetValue(const T& value) {
    if (core_->value == value) return;
    SetValueAndForceNotify(value);
  }

  void SetValueAndForceNotify(const T& value) {
    core_->value = value;
    const T sent = core_->value;  // a subscriber may set the property again while this one is delivered
    core_->observers.Publish(sent);
  }

  Disposable Subscribe(typename Observable<T>::Observer onNext) const {
    return AsObservable().Subscribe(std::move(onNext));
  }

  Observable<T> AsObservable() const {
    std::weak_ptr<Core> weak = core_;
    return Observable<T>([weak](typename Observable<T>::Observer observer) {
      auto core = weak.lock();
      if (!core) return Disposable();
      auto id = core->observers.Add(observer);
      Disposable token([weak, id] {
        if (auto c = weak.lock()) c->observers.Remove(id);
      });
      const T current = core->value;
      observer(current);
      return token;
    });
  }

  bool HasObservers() const { return !core_->observers.empty(); }

 private:
  struct Core {
    T value{};
    ObserverList<T> observers;
  };
  std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace eng
