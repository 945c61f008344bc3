#pragma once
#include <cstdint>

#include "data/persist/EntryValue.h"

// What a loader passes when the entry is missing: the field's current value, a constant
// (in the entry's stored form) or the cheat-resistant clock's now (end times).
struct EntryDefault {
  enum class Kind { Memory, Constant, Now };
  Kind kind = Kind::Memory;
  EntryValue constant = std::int64_t{0};

  static EntryDefault Memory() { return {}; }
  static EntryDefault Constant(EntryValue value) { return {Kind::Constant, std::move(value)}; }
  static EntryDefault Now() { return {Kind::Now, std::int64_t{0}}; }
};
