#pragma once

// The stored form of a persisted entry.
enum class EntryType {
  Int,              // 32-bit decimal text
  Long,             // 64-bit decimal text
  Float,
  Bool,             // "True" or "False"
  Text,
  IntFlag,          // a bool kept as the int 1 or 0; true when the low 16 bits are 1
  InvertedIntFlag,  // a bool kept as the int 0 (true) or 1 (false); false when the low 16 bits are not 0
  EndTime,          // plain decimal text of the 64-bit date code; "0" or none means no end time
};
