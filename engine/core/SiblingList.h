#pragma once
#include <cstddef>
#include <vector>

namespace eng {

class Transform;

// The ordered children of a transform, or the roots of a scene. A removal leaves a hole that the
// next read closes, so taking many siblings out costs their number, not its square.
class SiblingList {
 public:
  const std::vector<Transform*>& items() const;
  std::size_t size() const { return items_.size() - holes_; }

  void Append(Transform& t);
  void Remove(Transform& t);
  int IndexOf(const Transform& t) const;
  // Moves `t`, already in the list, to `index` (clamped to the ends).
  void Move(Transform& t, int index);

 private:
  void Compact() const;
  void Renumber(std::size_t from) const;

  mutable std::vector<Transform*> items_;  // null where a sibling was removed
  mutable std::size_t holes_ = 0;
};

}  // namespace eng
