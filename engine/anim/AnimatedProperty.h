#pragma once
#include <optional>
#include <string_view>

namespace eng {

// What a curve drives: a component of the local position, Euler angles (degrees) or scale, or a
// named float the owner reads.
enum class AnimatedProperty {
  PositionX, PositionY, PositionZ,
  EulerX, EulerY, EulerZ,
  ScaleX, ScaleY, ScaleZ,
  Float,
};

// "localPosition.x", "localEulerAngles.y", "localScale.z" ...; nullopt for any other name (a float).
std::optional<AnimatedProperty> TransformPropertyNamed(std::string_view name);

}  // namespace eng
