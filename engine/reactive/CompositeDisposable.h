#pragma once
#include <cstddef>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace eng {

// A group of subscriptions ended together (a view's bindings, say).
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  ~CompositeDisposable() { Dispose(); }
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;

  // Once the group is disposed, whatever is added is disposed at once.
  void Add(Disposable item);
  // Disposes every item; the group stays closed.
  void Dispose();
  // Disposes every item; the group stays open for new ones.
  void Clear();

  bool isDisposed() const { return disposed_; }
  std::size_t count() const { return items_.size(); }

 private:
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace eng
