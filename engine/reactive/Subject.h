/*
 * Shares one ObserverList between the subject, which owns it, and its streams and tokens, which
 * only hold it weakly.
 */
#pragma once
#include <memory>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ObserverList.h"

namespace eng {

// Pushes each value to its subscribers, in subscription order.
// Tokens may outlive the subject: disposing them then does nothing.
template <class T>
class Subject {
 public:
  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  // Called from inside an observer, this queues the value and returns before anyone has received
  // it.
  void OnNext(const T& value) { observers_->Publish(value); }

  Disposable Subscribe(typename Observable<T>::Observer onNext) const {
    // Observable::Subscribe puts its liveness check before onNext, so a gone owner hears nothing
    // even while its entry is still listed.
    return AsObservable().Subscribe(std::move(onNext));
  }

  Observable<T> AsObservable() const {
    std::weak_ptr<ObserverList<T>> weak = observers_;
    return Observable<T>([weak](typename Observable<T>::Observer observer) {
      auto list = weak.lock();
      // A stream may outlive its subject; subscribing then gives an empty, already disposed token.
      if (!list) return Disposable();
      auto id = list->Add(std::move(observer));
      return Disposable([weak, id] {
        if (auto l = weak.lock()) l->Remove(id);
      });
    });
  }

  bool HasObservers() const { return !observers_->empty(); }

 private:
  std::shared_ptr<ObserverList<T>> observers_ = std::make_shared<ObserverList<T>>();
};

}  // namespace eng
