#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Observers called in subscription order. While a value is being delivered:
// - observers added start with the next value, removed ones get nothing more (removal only marks
//   the entry; the list is flushed once delivery is over);
// - a value sent by an observer waits until every observer has had the current one, so everyone
//   sees the values in the order they were sent and ends on the latest.
template <class T>
class ObserverList {
 public:
  using Id = std::uint64_t;
  using Observer = std::function<void(const T&)>;

  Id Add(Observer observer) {
    entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(observer)}));
    return nextId_++;
  }

  void Remove(Id id) {
    for (auto& e : entries_)
      if (e->id == id) e->removed = true;
    if (!delivering_) Flush();
  }

  void Publish(const T& value) {
    if (delivering_) {
      waiting_.push_back(value);
      return;
    }
    delivering_ = true;
    struct EndOfDelivery {
      ObserverList& list;
      ~EndOfDelivery() {
        list.delivering_ = false;
        list.waiting_.clear();  // only left over when an observer threw
        list.Flush();
      }
    } end{*this};
    Deliver(value);
    while (!waiting_.empty()) {
      const T next = std::move(waiting_.front());
      waiting_.pop_front();
      Deliver(next);
    }
  }

  bool empty() const {
    return std::all_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->removed; });
  }

 private:
  struct Entry {
    Id id;
    Observer observer;
    bool removed = false;
  };

  void Deliver(const T& value) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      std::shared_ptr<Entry> entry = entries_[i];  // an observer may add entries and move the vector
      if (!entry->removed) entry->observer(value);
    }
  }

  void Flush() {
    std::erase_if(entries_, [](const auto& e) { return e->removed; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  std::deque<T> waiting_;  // values sent during a delivery
  Id nextId_ = 1;
  bool delivering_ = false;
};

}  // namespace eng
