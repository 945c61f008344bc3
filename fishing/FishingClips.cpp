/*
 * Builds the animation clips of the fishing spot from keyframe curves and hands them out by
 * resource path. Small helpers each shape one kind of motion, and a static table ties each path to
 * a function that makes its clip. Load runs that function on the first request and keeps the
 * result, so later requests for the same path share one object, which callers receive as const.
 */
#include "fishing/FishingClips.h"

#include <functional>
#include <map>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "frame/util/Log.h"

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::WrapMode;
using Clip = std::shared_ptr<AnimationClip>;

// Each curve here is bound to this child name, so a model built without such a child has nothing
// for these clips to move.
constexpr const char* kBody = "Body";

Clip Make(const std::string& name, WrapMode wrap, float length) {
  auto clip = std::make_shared<AnimationClip>(name, wrap);
  clip->SetLength(length);
  return clip;
}

// Side to side, as a fish's tail beats.
Clip Swim(const std::string& name, float period, float degrees) {
  // The first and last keys are equal, so the loop closes without a snap: period 0.8 and 12
  // degrees give -12 at 0, 12 at 0.4 and -12 again at 0.8.
  Clip clip = Make(name, WrapMode::Loop, period);
  clip->SetCurve(kBody, "localEulerAngles.y",
                 AnimationCurve::Linear({{0, -degrees}, {period / 2, degrees}, {period, -degrees}}));
  return clip;
}

// Up out of the water and back, turning over the top.
Clip Jump(const std::string& name, float length, float height) {
  Clip clip = Make(name, WrapMode::Once, length);
  // Length 1.2 and height 1.5 give heights 0, 1.2, 1.5, 1.2 and 0 at 0, 0.3, 0.6, 0.9 and 1.2
  // seconds: a quick rise, a slow crest and a matching fall. The tilt below passes through level
  // at the crest.
  clip->SetCurve(kBody, "localPosition.y",
                 AnimationCurve::Linear({{0, 0}, {length * 0.25f, height * 0.8f}, {length * 0.5f, height},
                                         {length * 0.75f, height * 0.8f}, {length, 0}}));
  clip->SetCurve(kBody, "localEulerAngles.z", AnimationCurve::Linear({{0, 30}, {length, -30}}));
  return clip;
}

Clip Struggle(const std::string& name) {
  Clip clip = Make(name, WrapMode::Once, 1.0f);
  std::vector<std::pair<float, float>> keys;
  for (int i = 0; i <= 10; ++i) keys.emplace_back(i * 0.1f, i % 2 == 0 ? -25.0f : 25.0f);
  // Key 10 is even and would leave the fish at -25 degrees; zero makes the struggle end level.
  keys.back().second = 0;
  clip->SetCurve(kBody, "localEulerAngles.z", AnimationCurve::Linear(keys));
  return clip;
}

Clip Hold(const std::string& name, float length, const char* property, float value, WrapMode wrap) {
  Clip clip = Make(name, wrap, length);
  clip->SetCurve(kBody, property, AnimationCurve::Constant(0, length, value));
  return clip;
}

// Two keys give an even turn. With both ends equal, as for d_idle, the rod is simply held at that
// angle.
Clip Bend(const std::string& name, float length, float from, float to, WrapMode wrap) {
  Clip clip = Make(name, wrap, length);
  clip->SetCurve(kBody, "localEulerAngles.x", AnimationCurve::Linear(0, from, length, to));
  return clip;
}

// The swing between 26 and 32 degrees takes in the 28 that d_tug holds and d_bite_tug ends on, so
// changing between these clips moves the rod only a little.
Clip Shake(const std::string& name) {
  Clip clip = Make(name, WrapMode::Loop, 0.2f);
  clip->SetCurve(kBody, "localEulerAngles.x", AnimationCurve::Linear({{0, 26}, {0.1f, 32}, {0.2f, 26}}));
  return clip;
}

// The landing anchor lifts the fish out of the water towards the camera.
Clip Lift(const std::string& name) {
  Clip clip = Make(name, WrapMode::Once, 1.0f);
  clip->SetCurve(kBody, "localPosition.y", AnimationCurve::EaseInOut(0, -1, 1, 0));
  return clip;
}

// The values are functions, so filling the table builds no clip. The transparent std::less<> lets
// find take a string_view without making a string first.
const std::map<std::string, std::function<Clip()>, std::less<>>& Builders() {
  static const std::map<std::string, std::function<Clip()>, std::less<>> builders = {
      {"FishAni_new/f_general_swim_1", [] { return Swim("f_general_swim_1", 0.8f, 12); }},
      {"FishAni_new/f_general_fighting_jump_1", [] { return Jump("f_general_fighting_jump_1", 1.2f, 1.5f); }},
      {"FishAni_new/f_general_landing_struggle_1", [] { return Struggle("f_general_landing_struggle_1"); }},
      {"FishAni_new/f_general_landing_idle_1",
       [] { return Hold("f_general_landing_idle_1", 1.0f, "localEulerAngles.z", 0, WrapMode::Loop); }},
      {"FishAni_new/abc", [] { return Swim("abc", 1.6f, 6); }},
      {"FishAni/f_whale_swim", [] { return Swim("f_whale_swim", 2.0f, 6); }},
      {"FishAni/f_whale_jump", [] { return Jump("f_whale_jump", 2.0f, 2.5f); }},
      {"FishAni/f_landingjump", [] { return Jump("f_landingjump", 1.0f, 0.6f); }},
      {"FishAni/FishPosAni", [] { return Lift("FishPosAni"); }},
      {"World/water_shimmer", [] {
         Clip clip = Make("water_shimmer", WrapMode::Loop, 4.0f);
         clip->SetCurve(kBody, "localPosition.y", AnimationCurve::Linear({{0, 0}, {2, 0.04f}, {4, 0}}));
         return clip;
       }},
      {"Prefabs/Ad_boat01_bob", [] {
         // PingPong plays the curve backwards after the end, so the rising half is enough: 3
         // seconds up, 3 seconds down.
         Clip clip = Make("Ad_boat01_bob", WrapMode::PingPong, 3.0f);
         clip->SetCurve(kBody, "localPosition.y", AnimationCurve::Linear(0, 0, 3, 0.05f));
         return clip;
       }},
      {"Rod/d_idle", [] { return Bend("d_idle", 2.0f, 0, 0, WrapMode::Loop); }},
      {"Rod/d_casting", [] { return Bend("d_casting", 0.6f, -40, 10, WrapMode::Once); }},
      {"Rod/d_bite", [] { return Bend("d_bite", 0.5f, 0, 18, WrapMode::Once); }},
      {"Rod/d_bite_tug", [] { return Bend("d_bite_tug", 0.4f, 10, 28, WrapMode::ClampForever); }},
      {"Rod/d_tug", [] { return Hold("d_tug", 1.0f, "localEulerAngles.x", 28, WrapMode::Loop); }},
      {"Rod/d_shake", [] { return Shake("d_shake"); }},
      {"Rod/reel_spin", [] {
         Clip clip = Make("reel_spin", WrapMode::Loop, 0.5f);
         // 360 degrees looks the same as 0, so the spin loops without a visible step.
         clip->SetCurve(kBody, "localEulerAngles.x", AnimationCurve::Linear(0, 0, 0.5f, 360));
         return clip;
       }},
  };
  return builders;
}

}  // namespace

std::shared_ptr<const AnimationClip> FishingClips::Load(std::string_view path) {
  static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> loaded;
  if (auto found = loaded.find(path); found != loaded.end()) return found->second;
  const auto& builders = Builders();
  auto builder = builders.find(path);
  if (builder == builders.end()) {
    // A failed lookup is not stored, so each further Load of an unknown path warns again.
    Log::Warning(LogCategory::Contents, "No clip at \"" + std::string(path) + "\"");
    return nullptr;
  }
  auto clip = builder->second();
  loaded.emplace(std::string(path), clip);
  return clip;
}
