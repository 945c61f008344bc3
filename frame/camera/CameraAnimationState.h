/*
 * Pairs each camera state with its name through a table indexed by the enum's value. ToString does
 * the lookup, so the enum and the table have to change together.
 */
#pragma once
#include <array>
#include <string_view>

namespace BaseFrame {

// The camera's animation states; the text of a value is the state's name.
enum class CameraAnimationState {
  Management,
  CastingIdle,
  CastingHook,
  CastingShot,
  Fighting,
  LandingFailure,
  Result,
  ResultLoop,
  LandingSuccess,
  FromManagement,
  LeftArrowEvent,
  RightArrowEvent,
  BigChanceEvent,
};

// Entries stand in the enum's order: Fighting has value 4 and finds its name at index 4. A state
// inserted in only one of the two shifts the names after it.
inline constexpr std::array<std::string_view, 13> kCameraAnimationStateNames = {
    "Management",     "CastingIdle",    "CastingHook", "CastingShot",    "Fighting",       "LandingFailure", "Result",
    "ResultLoop",     "LandingSuccess", "FromManagement", "LeftArrowEvent", "RightArrowEvent", "BigChanceEvent"};

constexpr std::string_view ToString(CameraAnimationState state) {
  // A value outside the table throws std::out_of_range instead of reading past its end.
  return kCameraAnimationStateNames.at(static_cast<std::size_t>(state));
}

}  // namespace BaseFrame
