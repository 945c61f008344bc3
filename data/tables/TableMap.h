#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// The rows of one table by key, yielded in the order they were added (file order):
// list queries and callers that pick a row by a random index depend on that order.
template <class Row>
class TableMap {
 public:
  using Entry = std::pair<int, Row>;

  void Clear() {
    entries_.clear();
    index_.clear();
  }
  // False, and nothing added, when the key is taken.
  bool Add(int key, Row row) {
    if (!index_.emplace(key, entries_.size()).second) return false;
    entries_.emplace_back(key, std::move(row));
    return true;
  }
  const Row* Find(int key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<int, std::size_t> index_;
};
