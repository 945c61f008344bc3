/*
 * Prints the digits plainly first, then copies them with a comma before each full group of three.
 */
#include "model/NumberText.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/prefs/PrefsTextForm.h"

std::string NumberText::General(float value) { return PrefsTextForm::Float(value); }

std::string NumberText::N2(double value) {
  if (!std::isfinite(value)) return PrefsTextForm::Float(static_cast<float>(value));
  // The whole digits, however many: a large value has no point within a short buffer.
  const double magnitude = std::fabs(value);
  // This first call only measures the text.
  std::string plain(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.2f", magnitude)), '\0');
  std::snprintf(plain.data(), plain.size() + 1, "%.2f", magnitude);
  const std::size_t point = plain.find('.');
  std::string text;
  for (std::size_t i = 0; i < point; ++i) {
    // For "1234.50" the point is at 4, so the comma falls before i = 1.
    if (i > 0 && (point - i) % 3 == 0) text += ',';
    text += plain[i];
  }
  text += plain.substr(point);
  // -0.001 prints as 0.00 and gets no minus.
  const bool negative = value < 0 && text.find_first_not_of("0.,") != std::string::npos;
  return negative ? "-" + text : text;
}

std::string NumberText::N0(long long value) {
  // Negating after the unsigned cast also handles the smallest long long, whose magnitude has no
  // signed form.
  const std::string plain = std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value));
  std::string text;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (i > 0 && (plain.size() - i) % 3 == 0) text += ',';
    text += plain[i];
  }
  return value < 0 ? "-" + text : text;
}
