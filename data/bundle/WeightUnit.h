#pragma once

// Weight unit of the device settings.
enum class WeightUnit : int {
  kg = 0,
  lbs = 1,
};
