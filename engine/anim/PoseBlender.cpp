/*
 * Blends clips in two phases. Add samples the curves of one clip and sums value times weight per
 * target and per named float; Apply divides by the summed weights, writes the results and clears
 * the sums. A frame is therefore one Add per playing clip followed by one Apply. Rotations are
 * summed as quaternions, since averaging Euler angles would go wrong across the wrap at 360
 * degrees.
 */
#include "engine/anim/PoseBlender.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// Inverse of Quaternion::Euler (Z, then X, then Y), in degrees.
Vector3 ToEuler(const Quaternion& q) {
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::fabs(sinX) > 0.9999f) {
    // Looking straight up or down: only the sum of y and z matters; keep z at zero.
    y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    z = 0.0f;
  } else {
    y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  return {x * kRadToDeg, y * kRadToDeg, z * kRadToDeg};
}

// Per clip: the components it sets on one target.
struct Sampled {
  // An empty optional means the clip has no curve for that component, which differs from a curve
  // giving 0.
  std::optional<float> position[3], euler[3], scale[3];
};

}  // namespace

// Values 2 at weight 0.25 and 6 at weight 0.75 sum to 5 over weight 1, giving 5; an axis of zero
// weight keeps its current value.
Vector3 PoseBlender::Blend(const Weighted (&axes)[3], Vector3 current) {
  float v[3] = {current.x, current.y, current.z};
  for (int axis = 0; axis < 3; ++axis)
    if (axes[axis].weight > 0) v[axis] = axes[axis].sum / axes[axis].weight;
  return {v[0], v[1], v[2]};
}

Transform* PoseBlender::Resolve(const std::string& path) {
  if (path.empty()) return owner_.transform();
  auto it = paths_.find(path);
  // A cached reference that has gone null is looked up again. Misses are not cached, so a child
  // added later is found.
  if (it != paths_.end() && it->second) return it->second.get();
  Transform* found = owner_.transform()->Find(path);
  if (!found) {
    missingPaths_.Warning(path, "Animation on '" + owner_.name() + "': no child at '" + path + "'");
    return nullptr;
  }
  paths_[path] = found;
  return found;
}

// The reference holds only until the next call, which may grow targets_ and move its elements.
PoseBlender::TargetBlend& PoseBlender::BlendFor(Transform* target) {
  for (TargetBlend& b : targets_)
    if (b.target == target) return b;
  targets_.push_back({});
  targets_.back().target = target;
  return targets_.back();
}

void PoseBlender::Add(const AnimationClip& clip, float localTime, float weight) {
  if (weight <= 0) return;
  std::map<Transform*, Sampled> sampled;
  for (const CurveBinding& b : clip.bindings()) {
    float value = b.curve.Evaluate(localTime);
    if (b.property == AnimatedProperty::Float) {
      pendingFloats_[b.floatName].Add(value, weight);
      continue;
    }
    Transform* target = Resolve(b.path);
    if (!target) continue;
    // Relies on the order of AnimatedProperty: three position axes, three Euler angles, then three
    // scale axes.
    int index = static_cast<int>(b.property);
    Sampled& s = sampled[target];
    if (index < 3)
      s.position[index] = value;
    else if (index < 6)
      s.euler[index - 3] = value;
    else
      s.scale[index - 6] = value;
  }
  // Runs after all curves are read, because one quaternion needs all three angles of the clip
  // together.
  for (auto& [target, s] : sampled) {
    TargetBlend& blend = BlendFor(target);
    bool rotates = false;
    for (int axis = 0; axis < 3; ++axis) {
      if (s.position[axis]) blend.position[axis].Add(*s.position[axis], weight);
      if (s.scale[axis]) blend.scale[axis].Add(*s.scale[axis], weight);
      rotates = rotates || s.euler[axis].has_value();
    }
    if (!rotates) continue;
    Vector3 current = ToEuler(target->localRotation());
    Quaternion q = Quaternion::Euler(s.euler[0].value_or(current.x), s.euler[1].value_or(current.y),
                                     s.euler[2].value_or(current.z));
    // q and -q are the same rotation; add along the same hemisphere so they do not cancel.
    const Quaternion& acc = blend.rotation;
    // For the first clip the sum is all zeros, so the product is 0 and the sign stays positive.
    float sign = acc.x * q.x + acc.y * q.y + acc.z * q.z + acc.w * q.w < 0 ? -1.0f : 1.0f;
    blend.rotation = {acc.x + q.x * weight * sign, acc.y + q.y * weight * sign, acc.z + q.z * weight * sign,
                      acc.w + q.w * weight * sign};
    blend.rotationWeight += weight;
  }
}

void PoseBlender::Apply() {
  for (TargetBlend& blend : targets_) {
    Transform* t = blend.target;
    if (!t->IsAlive()) continue;
    t->SetLocalPosition(Blend(blend.position, t->localPosition()));
    t->SetLocalScale(Blend(blend.scale, t->localScale()));
    if (blend.rotationWeight > 0) {
      const Quaternion& r = blend.rotation;
      float m = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
      // Rotations that nearly cancel leave no usable direction, so the target keeps its rotation.
      if (m > 1e-6f) t->SetLocalRotation({r.x / m, r.y / m, r.z / m, r.w / m});
    }
  }
  targets_.clear();
  // Names not sampled this frame keep their last value in floats_.
  for (const auto& [name, w] : pendingFloats_)
    if (w.weight > 0) floats_[name] = w.sum / w.weight;
  pendingFloats_.clear();
}

std::optional<float> PoseBlender::Float(const std::string& name) const {
  auto it = floats_.find(name);
  if (it == floats_.end()) return std::nullopt;
  return it->second;
}

}  // namespace eng
