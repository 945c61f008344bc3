#include "model/NumberText.h"

#include <cmath>
#include <cstdio>

#include "data/prefs/PrefsTextForm.h"

std::string NumberText::General(float value) { return PrefsTextForm::Float(value); }

std::string NumberText::N2(double value) {
  if (!std::isfinite(value)) return PrefsTextForm::Float(static_cast<float>(value));
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.2f", std::fabs(value));
  std::string text(digits);
  const std::size_t point = text.find('.');
  for (std::size_t i = point; i > 3; i -= 3) text.insert(i - 3, ",");
  const bool negative = value < 0 && text.find_first_not_of("0.,") != std::string::npos;
  return negative ? "-" + text : text;
}
