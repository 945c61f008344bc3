#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace eng {

// Clips and controllers from the JSON resource format described in engine/anim/README.md.
// Bad text gives null and a message in `error` naming what is wrong and where.
class AnimationJson {
 public:
  static std::shared_ptr<AnimationClip> ParseClip(std::string_view text, std::string& error);
  static std::shared_ptr<AnimatorController> ParseController(std::string_view text, std::string& error);
};

}  // namespace eng
