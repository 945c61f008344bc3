#pragma once
#include <memory>
#include <string_view>

#include "engine/anim/AnimationClip.h"

// The clips of the fishing spot by resource path ("FishAni_new/f_general_swim_1", "Rod/d_idle"
// ...). They are drawn in code: each moves the child "Body" of the object that plays it, so the
// object's own place stays free for the code that moves it. An unknown path gives none (logged).
class FishingClips {
 public:
  static std::shared_ptr<const eng::AnimationClip> Load(std::string_view path);
};
