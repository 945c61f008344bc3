#pragma once

// Timed feature of a time-table row.
enum class eTimeType : int {
  NeedleCharge = 1,
  FreeFeed = 2,
};
