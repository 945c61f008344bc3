#pragma once
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

// The fight model touches the views' objects only through these: a view not built yet (headless
// model tests, a page still loading) leaves its handles empty, and that is not an error.
struct FightViewObjects {
  static constexpr float kStarSpacing = 70;  // a fish's stars on the result and fail cards
  template <class T>
  static void Show(const eng::Ref<T>& object, bool shown) {
    if (auto* o = object.get()) o->gameObject()->SetActive(shown);
  }
  static void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (auto* o = object.get()) o->SetActive(shown);
  }
  static void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (eng::Text* t = label.get()) t->text = text;
  }
  static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
  // Shows the first `count` objects of a row (a fish's stars) centred on the row, `spacing` apart,
  // and hides the rest.
  template <class Row>
  static void ShowCentredRow(const Row& row, int count, float spacing) {
    const int shown = std::clamp(count, 0, static_cast<int>(std::size(row)));
    int i = 0;
    for (const eng::Ref<eng::GameObject>& object : row) {
      if (i < shown) Place(object, {(static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * spacing, 0, 0});
      Show(object, i++ < shown);
    }
  }
  // Turns an object to an angle about the view axis.
  static void TurnZ(const eng::Ref<eng::GameObject>& object, float degrees) {
    if (auto* o = object.get()) o->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, degrees));
  }
  // Interface objects are laid out by their anchored position, world objects by their local one.
  static void Place(const eng::Ref<eng::GameObject>& object, eng::Vector3 localPosition) {
    auto* o = object.get();
    if (!o) return;
    if (eng::RectTransform* rect = o->rectTransform()) {
      rect->anchoredPosition = {localPosition.x, localPosition.y};
    } else {
      o->transform()->SetLocalPosition(localPosition);
    }
  }
  // The position Place sets: anchored for interface objects, local for world objects.
  static eng::Vector3 Position(const eng::Ref<eng::GameObject>& object) {
    auto* o = object.get();
    if (!o) return eng::Vector3::zero();
    if (eng::RectTransform* rect = o->rectTransform()) return {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
    return o->transform()->localPosition();
  }
  // Moves an object to a position in time, as Place would put it there; kills its earlier moves.
  static void Slide(const eng::Ref<eng::GameObject>& object, eng::Vector3 to, float seconds, eng::Ease ease) {
    auto* o = object.get();
    if (!o) return;
    eng::Tween::Kill(o->transform());
    if (eng::RectTransform* rect = o->rectTransform()) {
      eng::Tween::AnchorPos(rect, {to.x, to.y}, seconds).SetEase(ease);
    } else {
      eng::Tween::MoveLocal(o->transform(), to, seconds).SetEase(ease);
    }
  }
  // Turns an object round the view axis once every `secondsPerTurn`, for ever, from upright.
  static void Spin(const eng::Ref<eng::GameObject>& spinner, float secondsPerTurn) {
    eng::Transform* transform = spinner ? spinner->transform() : nullptr;
    if (!transform) return;
    eng::Tween::Kill(transform);
    transform->SetLocalRotation(eng::Quaternion::Euler(0, 0, 0));
    eng::Tween::Float(
        transform, [] { return 0.0f; },
        [transform](float angle) { transform->SetLocalRotation(eng::Quaternion::Euler(0, 0, angle)); }, -360,
        secondsPerTurn)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1);
  }
  static void Scale(const eng::Ref<eng::GameObject>& object, eng::Vector3 localScale) {
    if (auto* o = object.get()) o->transform()->SetLocalScale(localScale);
  }
};
