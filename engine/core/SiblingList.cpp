/*
 * Keeps siblings in order, with each transform storing its own slot so that removal needs no
 * search. Remove only nulls the slot; reads and moves call Compact first, which closes the holes
 * and renumbers.
 */
#include "engine/core/SiblingList.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

// Hands out the live vector, so a Remove during a walk over it puts a null in the caller's way.
const std::vector<Transform*>& SiblingList::items() const {
  Compact();
  return items_;
}

void SiblingList::Append(Transform& t) {
  t.siblingSlot_ = items_.size();
  items_.push_back(&t);
}

void SiblingList::Remove(Transform& t) {
  if (t.siblingSlot_ >= items_.size() || items_[t.siblingSlot_] != &t) return;  // not one of ours
  items_[t.siblingSlot_] = nullptr;
  ++holes_;
}

int SiblingList::IndexOf(const Transform& t) const {
  Compact();
  return static_cast<int>(t.siblingSlot_);
}

void SiblingList::Move(Transform& t, int index) {
  Compact();
  const std::size_t from = t.siblingSlot_;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from));
  // Clamped after the erase, so index is the final position: among three siblings, 3 becomes 2,
  // the last place.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(items_.size())));
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), &t);
  Renumber(std::min(from, at));
}

void SiblingList::Compact() const {
  if (holes_ == 0) return;
  // Slots before the first hole stay valid. For [a, null, b, null, c], from is 1, and b and c get
  // slots 1 and 2.
  auto first = std::find(items_.begin(), items_.end(), nullptr);
  const auto from = static_cast<std::size_t>(first - items_.begin());
  items_.erase(std::remove(first, items_.end(), nullptr), items_.end());
  holes_ = 0;
  Renumber(from);
}

void SiblingList::Renumber(std::size_t from) const {
  for (std::size_t i = from; i < items_.size(); ++i) items_[i]->siblingSlot_ = i;
}

}  // namespace eng
