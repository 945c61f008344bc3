#pragma once
#include <string>

// Numbers for labels, in one invariant form: the shortest text that reads back the same
// value, or two decimals with thousands separators ("N2": 1,234.50), or none ("N0").
class NumberText {
 public:
  static std::string General(float value);
  static std::string N2(double value);
  // Whole numbers with thousands separators ("N0": 1,234,567).
  static std::string N0(long long value);
};
