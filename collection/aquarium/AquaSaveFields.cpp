/*
 * Turns single text fields into typed values by handing them to PrefsTextForm and adding the index
 * and range checks. Nothing throws or falls back to a default, so the caller decides what a
 * missing value means.
 */
#include "collection/aquarium/AquaSaveFields.h"

#include <cmath>
#include <limits>

#include "data/prefs/PrefsTextForm.h"

std::optional<int> AquaSaveFields::Int(std::size_t at) const {
  if (at >= fields_.size()) return std::nullopt;
  return PrefsTextForm::ParseInt(fields_[at]);
}

std::optional<std::uint32_t> AquaSaveFields::UInt(std::size_t at) const {
  if (at >= fields_.size()) return std::nullopt;
  // Parsed wider than int because the upper half of the range does not fit one: "4294967295"
  // reads, "4294967296" and "-1" give nothing.
  const auto value = PrefsTextForm::ParseLong(fields_[at]);
  if (!value || *value < 0 || *value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

std::optional<std::uint16_t> AquaSaveFields::UShort(std::size_t at) const {
  const auto value = Int(at);
  if (!value || *value < 0 || *value > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
  return static_cast<std::uint16_t>(*value);
}

std::optional<bool> AquaSaveFields::Bool(std::size_t at) const {
  if (at >= fields_.size()) return std::nullopt;
  return PrefsTextForm::ParseBool(fields_[at]);
}

std::optional<float> AquaSaveFields::Float(std::size_t at) const {
  if (at >= fields_.size()) return std::nullopt;
  std::string text = fields_[at];
  auto value = PrefsTextForm::ParseFloat(text);
  // Tried only after the plain form fails: "12,5" is retried as "12.5", while "1,234.5" already
  // has a point and is not retried.
  if (!value && text.find(',') != std::string::npos && text.find('.') == std::string::npos) {
    text[text.find(',')] = '.';
    value = PrefsTextForm::ParseFloat(text);
  }
  // Infinity and NaN are refused even when they parse.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::string> AquaSaveFields::Text(std::size_t at) const {
  if (at >= fields_.size()) return std::nullopt;
  return fields_[at];
}

std::string AquaSaveFields::Write(bool value) { return PrefsTextForm::Bool(value); }

std::string AquaSaveFields::Write(float value) { return PrefsTextForm::Float(value); }
