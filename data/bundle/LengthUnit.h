#pragma once

// Length unit of the device settings.
enum class LengthUnit : int {
  m = 0,
  yd = 1,
};
