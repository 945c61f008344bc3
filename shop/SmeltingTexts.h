#pragma once
#include <optional>
#include <string>

class BF_Table;

// The texts of smelting options. Nothing (the label keeps what it shows) for a type outside 0 to 8.
class SmeltingTexts {
 public:
  // An item slot's line: "Attack +12.5", "Xp +3%", or "smelting possible" for an empty option.
  static std::optional<std::string> SlotLabel(int type, float value);
  // The option popup's two lines: the value, then the span of the item's four bands.
  static std::optional<std::string> OptionText(int type, float value, int section, const BF_Table& tables);
  // The type's label and unit ("%", "m" or none); types 7 and 8 have no label text.
  static std::string Label(int type);
  static std::string Unit(int type);
};
