/*
 * Derives world position, rotation and scale from local values by recursing up the parent chain,
 * so moving a parent moves everything below at once, and deep trees cost more per read. The
 * setters convert a world value back into the parent's space. Parent changes go through the
 * engine, and sibling order lives in a SiblingList that belongs to the parent or, for a root,
 * comes from the engine.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// World rotation is parent times local, so the parent's inverse goes on the left; quaternion
// products do not commute.
void Transform::SetRotation(Quaternion q) { localRotation_ = parent_ ? parent_->rotation().Inverse() * q : q; }

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  SetRotation(Quaternion::LookRotation(worldTarget - position(), worldUp));
}

// A per-axis product, which is only approximate when a rotated child sits under a non-uniformly
// scaled parent.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scales, rotates, then translates. With scale 2, no rotation and position (1,0,0), the local
  // point (3,0,0) becomes (7,0,0).
  Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // The ancestors are undone first, because TransformPoint applied them last.
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 unrotated = localRotation_.Inverse() * (p - localPosition_);
  // An axis scaled to zero has no inverse; it yields 0 instead of an infinity or NaN.
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
          safeDiv(unrotated.z, localScale_.z)};
}

void Transform::DetachFromParent() {
  // A root has no parent link to cut, and its entry in the list of roots is not touched here.
  if (parent_) {
    parent_->children_.Remove(*this);
    parent_ = nullptr;
  }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a cycle
  if (!Engine::Get().CanReparent(*this, newParent)) return;
  // The world pose and activity depend on the old parent, so they must be read before Reparent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  bool wasActive = gameObject()->activeInHierarchy();

  Engine::Get().Reparent(*this, newParent);

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Dividing by the new parent's scale keeps the size: world scale 2 under a parent of scale 4
    // gives local scale 0.5.
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  // Comes last, so whatever the engine triggers here sees the restored pose.
  Engine::Get().OnHierarchyActivityMaybeChanged(*gameObject(), wasActive);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children()[static_cast<std::size_t>(index)];
}

SiblingList& Transform::Siblings() const {
  return parent_ ? parent_->children_ : Engine::Get().RootsOf(*gameObject());
}

int Transform::GetSiblingIndex() const { return Siblings().IndexOf(*this); }

void Transform::SetSiblingIndex(int index) {
  Siblings().Move(*this, index);
  Engine::Get().NoteHierarchyChange();
}

// The size is one past the last slot, and Move clamps it to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

// A transform counts as a child of itself, which SetParent's cycle check allows for; a null
// ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

// Follows the first child that matches each segment and never backtracks: with two children "a" of
// which only the second has "b", "a/b" gives null. Inactive children match too, and an empty path
// returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* child : current->children())
      if (child->gameObject()->name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

}  // namespace eng
