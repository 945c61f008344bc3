#pragma once

// Interface languages; position i of Define::aLanguage and aLanguageName belongs to value i.
enum class eLanguage : int {
  None = -1,
  Korean = 0,
  English = 1,
  Chinese_Simplified = 2,
  Chinese_Traditional = 3,
  Japanese = 4,
  Russian = 5,
  French = 6,
  German = 7,
  Spanish = 8,
  Portuguese = 9,
  Italian = 10,
  Turkish = 11,
  Hindi = 12,
  Thai = 13,
  Indonesian = 14,
  Vietnamese = 15,
  MAX = 16,
};
