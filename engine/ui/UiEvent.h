#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ListenerToken.h"

namespace eng {

// A list of listeners (onClick, onValueChanged ...). Listeners may add or remove listeners,
// or destroy the owner, while the event runs: ones added during a call wait for the next call,
// removed ones are skipped.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent&) = delete;
  UiEvent& operator=(const UiEvent&) = delete;
  ~UiEvent() { *alive_ = false; }

  ListenerToken AddListener(Listener listener) {
    auto entry = std::make_shared<Entry>(Entry{++lastId_, std::move(listener), true});
    entries_.push_back(entry);
    return {entry->id};
  }
  bool RemoveListener(ListenerToken token) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->id == token.id; });
    if (it == entries_.end()) return false;
    (*it)->live = false;
    entries_.erase(it);
    return true;
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  std::size_t listenerCount() const { return entries_.size(); }

  void Invoke(Args... args) {
    auto alive = alive_;
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
      if (!*alive) return;
      if (entry->live) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    Listener listener;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  std::uint64_t lastId_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
