#pragma once
#include "engine/render/TextScript.h"

namespace eng {

// The few Unicode properties text layout needs, by code-point range.
class CharClass {
 public:
  static TextScript ScriptOf(char32_t cp);
  // ISO 15924 tag for shaping ("Latn", "Hang", ...); Common gives "Zyyy".
  static const char* ShapingTag(TextScript script);
  // Marks that attach to the previous character and must never start a line or a run.
  static bool IsCombining(char32_t cp);
  static bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }
  static bool IsNewline(char32_t cp) { return cp == '\n'; }
  // Ideographs and kana: a line may break before and after each one.
  static bool BreaksAround(char32_t cp);
};

}  // namespace eng
