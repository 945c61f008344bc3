/*
 * Adds the named camera clips of a cast to the rig's Animation. Each clip is written as small
 * offsets from a resting point; the helpers turn these into absolute local positions when the clip
 * is made. The resting point is therefore fixed into the curves, and a rig that later rests
 * elsewhere needs its clips made anew.
 */
#include "fishing/InGameCameraClips.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

// Offsets from the resting value over time.
Points Around(float rest, const Points& offsets) {
  Points points;
  for (const auto& [time, offset] : offsets) points.emplace_back(time, rest + offset);
  return points;
}

// One animated axis of a clip, as time and offset pairs.
struct Move {
  const char* property;
  Points offsets;
};

void Add(eng::Animation& rig, eng::Vector3 rest, const char* name, eng::WrapMode wrap, const std::vector<Move>& moves) {
  auto clip = std::make_shared<eng::AnimationClip>(name, wrap);
  for (const Move& move : moves) {
    const std::string property = move.property;
    // Picks the resting value for the axis; any name other than x or y falls to z, so only the
    // three localPosition properties belong here. With rest.z at -2, Casting's z keys become -2,
    // -2.35 and -2.
    const float base = property == "localPosition.x" ? rest.x : property == "localPosition.y" ? rest.y : rest.z;
    clip->SetCurve("", property, eng::AnimationCurve::Linear(Around(base, move.offsets)));
  }
  rig.AddClip(clip);
}

}  // namespace

void InGameCameraClips::AddTo(eng::Animation& rig, eng::Vector3 rest) {
  const eng::WrapMode once = eng::WrapMode::Once;
  const eng::WrapMode loop = eng::WrapMode::Loop;
  Add(rig, rest, "Casting", once, {{"localPosition.z", {{0, 0}, {0.35f, -0.35f}, {1.2f, 0}}}});
  // Looping shakes begin and end on offset 0, so they repeat without a jump.
  Add(rig, rest, "Shake_LR", loop, {{"localPosition.x", {{0, 0}, {0.1f, 0.025f}, {0.3f, -0.025f}, {0.4f, 0}}}});
  Add(rig, rest, "CastDrug", once, {{"localPosition.y", {{0, 0}, {0.15f, -0.12f}, {0.6f, 0}}}});
  Add(rig, rest, "Drug", once, {{"localPosition.z", {{0, 0}, {1.0f, 0.25f}}}});
  Add(rig, rest, "Strike", loop, {{"localPosition.x", {{0, 0}, {0.05f, 0.015f}, {0.15f, -0.015f}, {0.2f, 0}}}});
  // The z offsets are zero on purpose of position: they write the resting z and so undo the 0.25
  // on which Drug ends.
  Add(rig, rest, "Landing", once, {{"localPosition.y", {{0, 0}, {1.0f, -0.25f}}}, {"localPosition.z", {{0, 0}, {1.0f, 0}}}});
  // The lobby's entry: the rig settles at its resting point before the next cast.
  Add(rig, rest, "Start", once, {{"localPosition.y", {{0, 0}, {0.3f, 0}}}, {"localPosition.z", {{0, 0}, {0.3f, 0}}}});
  Add(rig, rest, "Normal", once, {{"localPosition.y", {{0, 0}, {0.1f, 0}}}, {"localPosition.z", {{0, 0}, {0.1f, 0}}}});
  // The three failures share one motion under three names: sideways swings that die away, 0.06,
  // -0.05, 0.03, then 0.
  for (const char* failed : {"Catch_failed", "Normal_failed", "Drug_failed"})
    Add(rig, rest, failed, once,
        {{"localPosition.x", {{0, 0}, {0.08f, 0.06f}, {0.2f, -0.05f}, {0.35f, 0.03f}, {0.5f, 0}}},
         {"localPosition.z", {{0, 0}, {0.5f, 0}}}});
}
