#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/reactive/Disposable.h"

namespace eng {

// A stream of values: a function that subscribes an observer and returns the token that ends it.
// Operators return new streams; nothing runs until Subscribe.
template <class T>
class Observable {
 public:
  using Observer = std::function<void(const T&)>;
  using SubscribeFunction = std::function<Disposable(Observer)>;

  explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

  // Values reach onNext until the token is disposed (or, after AddTo, its owner is gone).
  Disposable Subscribe(Observer onNext) const {
    Disposable token([] {});
    auto watch = token.Watch();
    token.Chain(subscribe_([watch, onNext = std::move(onNext)](const T& value) {
      if (auto state = watch.lock(); state && state->IsLive()) onNext(value);
    }));
    return token;
  }

  Observable Where(std::function<bool(const T&)> predicate) const {
    return Observable([source = subscribe_, predicate = std::move(predicate)](Observer observer) {
      return source([predicate, observer = std::move(observer)](const T& value) {
        if (predicate(value)) observer(value);
      });
    });
  }

  template <class Selector>
  auto Select(Selector selector) const -> Observable<std::decay_t<std::invoke_result_t<Selector, const T&>>> {
    using U = std::decay_t<std::invoke_result_t<Selector, const T&>>;
    return Observable<U>([source = subscribe_, selector = std::move(selector)](std::function<void(const U&)> observer) {
      return source([selector, observer = std::move(observer)](const T& value) { observer(selector(value)); });
    });
  }

  // Drops a value equal to the one before it (per subscription; the first always passes).
  Observable DistinctUntilChanged() const {
    return Observable([source = subscribe_](Observer observer) {
      auto last = std::make_shared<std::optional<T>>();
      return source([last, observer = std::move(observer)](const T& value) {
        if (*last && **last == value) return;
        *last = value;
        observer(value);
      });
    });
  }

 private:
  SubscribeFunction subscribe_;
};

}  // namespace eng
