/*
 * Turns each kind of tween into a pair of functions, one that captures the start value and one
 * that applies a progress, and hands them to the TweenManager as a Tweener. The typed starters
 * differ only in which property they read and write; StartOn and Float do the blending. Calls that
 * control tweens by target go straight to the manager and report nothing done when there is none.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/CoreLog.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace eng {

namespace {
// Exact at both ends, unlike a + (b - a) * u, so a finished tween sits on its end value.
float Lerp(float a, float b, float u) { return (1 - u) * a + u * b; }
Vector2 Lerp(Vector2 a, Vector2 b, float u) { return {Lerp(a.x, b.x, u), Lerp(a.y, b.y, u)}; }
Vector3 Lerp(Vector3 a, Vector3 b, float u) { return {Lerp(a.x, b.x, u), Lerp(a.y, b.y, u), Lerp(a.z, b.z, u)}; }

// Share of the punch at progress u: `vibrato` half swings under a decay that reaches 0 at the end.
float PunchShare(float u, int vibrato, float elasticity) {
  // From 1 on the share is exactly 0, so the scale lands on its start value; past 1 the decay
  // factor would turn negative.
  if (u >= 1) return 0;
  float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * u);
  // Only the backward half swings are softened. With vibrato 10 and elasticity 0.5, u = 0.05 gives
  // 0.95 * 1 = 0.95, while u = 0.15 gives 0.85 * -0.5 = -0.425.
  if (wave < 0) wave *= elasticity;
  return (1 - u) * wave;
}

// The manager's list keeps the tween alive. The handle refers to it weakly, so a caller may drop
// the handle and the tween runs on.
TweenHandle Start(TweenTarget target, float seconds, std::function<void()> capture, std::function<void(float)> apply) {
  auto tweener = std::make_shared<Tweener>(std::move(target), seconds, std::move(capture), std::move(apply));
  TweenManager::Current()->Add(tweener);
  return TweenHandle(tweener);
}

// The empty handle ignores every option, so a caller can chain SetEase and the rest without
// testing for a refusal.
TweenHandle Refused(const std::string& what) {
  core_log::Error("Tween not started: " + what);
  return {};
}

// Tweens a value of type V read and written through a transform-like object.
template <class V, class Owner, class Get, class Set>
TweenHandle StartOn(Owner* owner, V to, float seconds, Get get, Set set) {
  // Both functions below need the same start value, one to write it and the other to read it, so
  // it sits in a shared cell that outlives this call. Capture has to run before the first apply,
  // or the blend would start from a default value.
  auto from = std::make_shared<V>();
  return Start(
      owner, seconds, [owner, from, get] { *from = get(*owner); },
      [owner, from, to, set](float u) { set(*owner, Lerp(*from, to, u)); });
}
}  // namespace

TweenHandle Tween::Float(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter,
                         float to, float seconds) {
  // An empty std::function throws when called, so it is turned away here and not in the middle of
  // a frame.
  if (!getter || !setter) return Refused("a float tween needs a getter and a setter");
  auto from = std::make_shared<float>();
  return Start(
      std::move(target), seconds, [from, getter] { *from = getter(); },
      [from, to, setter](float u) { setter(Lerp(*from, to, u)); });
}

TweenHandle Tween::Fade(TweenTarget target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                        float to, float seconds) {
  if (!getAlpha || !setAlpha) return Refused("a fade needs a getter and a setter");
  // The writer is clamped because an ease such as OutBack passes its end. The goal is clamped as
  // well: a linear fade from 0 to 1.5 would otherwise reach 1 after two thirds of the time and
  // then stand still.
  auto clamped = [setAlpha](float alpha) { setAlpha(std::clamp(alpha, 0.0f, 1.0f)); };
  return Float(std::move(target), std::move(getAlpha), clamped, std::clamp(to, 0.0f, 1.0f), seconds);
}

TweenHandle Tween::Move(Transform* transform, Vector3 to, float seconds) {
  // StartOn dereferences its owner whenever the tween captures or applies, so null has to stop
  // here; the other transform tweens do the same.
  if (!transform) return Refused("Move needs a target");
  return StartOn<Vector3>(
      transform, to, seconds, [](Transform& t) { return t.position(); },
      [](Transform& t, Vector3 p) { t.SetPosition(p); });
}

TweenHandle Tween::MoveLocal(Transform* transform, Vector3 to, float seconds) {
  if (!transform) return Refused("MoveLocal needs a target");
  return StartOn<Vector3>(
      transform, to, seconds, [](Transform& t) { return t.localPosition(); },
      [](Transform& t, Vector3 p) { t.SetLocalPosition(p); });
}

TweenHandle Tween::AnchorPos(RectTransform* rect, Vector2 to, float seconds) {
  if (!rect) return Refused("AnchorPos needs a target");
  return StartOn<Vector2>(
      rect, to, seconds, [](RectTransform& r) { return r.anchoredPosition; },
      [](RectTransform& r, Vector2 p) { r.anchoredPosition = p; });
}

TweenHandle Tween::Scale(Transform* transform, Vector3 to, float seconds) {
  if (!transform) return Refused("Scale needs a target");
  return StartOn<Vector3>(
      transform, to, seconds, [](Transform& t) { return t.localScale(); },
      [](Transform& t, Vector3 s) { t.SetLocalScale(s); });
}

TweenHandle Tween::PunchScale(Transform* transform, Vector3 punch, float seconds, int vibrato, float elasticity) {
  if (!transform) return Refused("PunchScale needs a target");
  // With 0 half swings the sine would stay at 0 and nothing would move, so there is at least one.
  const int swings = std::max(1, vibrato);
  const float give = std::clamp(elasticity, 0.0f, 1.0f);
  auto start = std::make_shared<Vector3>();
  return Start(
             transform, seconds, [transform, start] { *start = transform->localScale(); },
             [transform, start, punch, swings, give](float u) {
               transform->SetLocalScale(*start + punch * PunchShare(u, swings, give));
             })
      .SetEase(Ease::Linear);
}

// Uses Find, which may come back empty, where Start uses Current; no manager counts as no tweens,
// here and in the queries below.
int Tween::Kill(TweenTarget target, bool complete) {
  auto manager = TweenManager::Find();
  return manager ? manager->Kill(target, complete) : 0;
}

int Tween::Pause(TweenTarget target) {
  auto manager = TweenManager::Find();
  return manager ? manager->Pause(target) : 0;
}

int Tween::Play(TweenTarget target) {
  auto manager = TweenManager::Find();
  return manager ? manager->Play(target) : 0;
}

bool Tween::IsTweening(TweenTarget target) {
  auto manager = TweenManager::Find();
  return manager && manager->IsTweening(target);
}

int Tween::activeCount() {
  auto manager = TweenManager::Find();
  return manager ? manager->activeCount() : 0;
}

}  // namespace eng
