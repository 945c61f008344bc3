#include "engine/reactive/CompositeDisposable.h"

#include <utility>

namespace eng {

void CompositeDisposable::Add(Disposable item) {
  if (disposed_) {
    item.Dispose();
    return;
  }
  items_.push_back(std::move(item));
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  Clear();
}

void CompositeDisposable::Clear() {
  // Moved out first: disposing an item may add to or clear this group.
  auto items = std::move(items_);
  items_.clear();
  for (Disposable& item : items) item.Dispose();
}

}  // namespace eng
