#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Typed reads of the aquarium save's ';'-separated fields, and their written forms. A read past
// the last field or of a field that is not of its type gives nothing, so no count in a save can
// lead a reader outside its own fields.
class AquaSaveFields {
 public:
  explicit AquaSaveFields(std::span<const std::string> fields) : fields_(fields) {}

  std::span<const std::string> All() const { return fields_; }
  std::size_t size() const { return fields_.size(); }
  std::optional<int> Int(std::size_t at) const;
  std::optional<std::uint32_t> UInt(std::size_t at) const;
  std::optional<std::uint16_t> UShort(std::size_t at) const;
  // "True" or "False" in any letter case, and nothing else.
  std::optional<bool> Bool(std::size_t at) const;
  // The invariant form, or a decimal comma as older culture forms wrote it.
  std::optional<float> Float(std::size_t at) const;
  std::optional<std::string> Text(std::size_t at) const;

  static std::string Write(int value) { return std::to_string(value); }
  static std::string Write(std::int64_t value) { return std::to_string(value); }
  static std::string Write(bool value);
  static std::string Write(float value);

 private:
  std::span<const std::string> fields_;
};
