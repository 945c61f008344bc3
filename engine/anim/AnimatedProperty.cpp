/*
 * Maps curve property names onto the transform components they drive through a fixed table, and
 * leaves other names to the caller as named floats.
 */
#include "engine/anim/AnimatedProperty.h"

#include <array>
#include <utility>

namespace eng {

std::optional<AnimatedProperty> TransformPropertyNamed(std::string_view name) {
  static const std::array<std::pair<std::string_view, AnimatedProperty>, 9> kNames{{
      {"localPosition.x", AnimatedProperty::PositionX},
      {"localPosition.y", AnimatedProperty::PositionY},
      {"localPosition.z", AnimatedProperty::PositionZ},
      {"localEulerAngles.x", AnimatedProperty::EulerX},
      {"localEulerAngles.y", AnimatedProperty::EulerY},
      {"localEulerAngles.z", AnimatedProperty::EulerZ},
      {"localScale.x", AnimatedProperty::ScaleX},
      {"localScale.y", AnimatedProperty::ScaleY},
      {"localScale.z", AnimatedProperty::ScaleZ},
  }};
  // The match is exact and case-sensitive, so "localposition.x" or a bare "localScale" comes back
  // as nullopt and ends up as a float curve in SetCurve.
  for (const auto& [text, property] : kNames)
    if (text == name) return property;
  return std::nullopt;
}

}  // namespace eng
