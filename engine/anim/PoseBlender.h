#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/world/LogOnce.h"

namespace eng {

class GameObject;

// Gathers weighted samples of clips for one frame and writes the blend to the transforms and
// named floats they drive. Each property is the weighted mean of the clips that animate it, so a
// property only one clip drives follows that clip whatever its weight. Unanimated components of
// a position, rotation or scale keep their current values.
class PoseBlender {
 public:
  explicit PoseBlender(GameObject& owner) : owner_(owner) {}

  void Add(const AnimationClip& clip, float localTime, float weight);
  // Writes the blend and starts the next frame's gathering.
  void Apply();
  // Last value written for a named float curve.
  std::optional<float> Float(const std::string& name) const;

 private:
  struct Weighted {
    float sum = 0;
    float weight = 0;
    void Add(float value, float w) {
      sum += value * w;
      weight += w;
    }
  };
  struct TargetBlend {
    Transform* target = nullptr;
    Weighted position[3], scale[3];
    Quaternion rotation{0, 0, 0, 0};  // weighted sum, normalised on apply
    float rotationWeight = 0;
  };

  static Vector3 Blend(const Weighted (&axes)[3], Vector3 current);
  Transform* Resolve(const std::string& path);
  TargetBlend& BlendFor(Transform* target);

  GameObject& owner_;
  std::map<std::string, Ref<Transform>> paths_;
  std::vector<TargetBlend> targets_;
  std::map<std::string, Weighted> pendingFloats_;
  std::map<std::string, float> floats_;
  LogOnce missingPaths_;
};

}  // namespace eng
