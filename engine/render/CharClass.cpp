/*
 * Answers script, combining and line-break questions with fixed code-point ranges. ScriptOf tests
 * its ranges in order and the first match wins, so the broad Common ranges come last. It also
 * relies on IsCombining to keep most marks out of the scripts. The functions hold no state.
 */
#include "engine/render/CharClass.h"

namespace eng {

namespace {

// Both ends are included, so equal bounds test a single code point.
constexpr bool In(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

bool IsAsciiLetter(char32_t cp) { return In(cp, 'a', 'z') || In(cp, 'A', 'Z'); }

}  // namespace

TextScript CharClass::ScriptOf(char32_t cp) {
  // ASCII digits, spaces and punctuation are Common.
  if (cp < 0x80) return IsAsciiLetter(cp) ? TextScript::Latin : TextScript::Common;
  // Thai and Devanagari marks keep their script, other marks become Common: U+0E31 goes on to
  // Thai, while U+0301 stops here and would otherwise end up as Other.
  if (IsCombining(cp) && !In(cp, 0x0E00, 0x0E7F) && !In(cp, 0x0900, 0x097F)) return TextScript::Common;
  if (In(cp, 0x00C0, 0x024F) || In(cp, 0x1E00, 0x1EFF) || In(cp, 0x00AA, 0x00AA) || In(cp, 0x00BA, 0x00BA))
    return TextScript::Latin;
  if (In(cp, 0x0370, 0x03FF) || In(cp, 0x1F00, 0x1FFF)) return TextScript::Greek;
  if (In(cp, 0x0400, 0x052F) || In(cp, 0x2DE0, 0x2DFF) || In(cp, 0xA640, 0xA69F)) return TextScript::Cyrillic;
  if (In(cp, 0x1100, 0x11FF) || In(cp, 0x3130, 0x318F) || In(cp, 0xA960, 0xA97F) || In(cp, 0xAC00, 0xD7FF))
    return TextScript::Hangul;
  if (In(cp, 0x3040, 0x30FF) || In(cp, 0x31F0, 0x31FF) || In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) ||
      In(cp, 0xF900, 0xFAFF) || In(cp, 0xFF66, 0xFF9F) || In(cp, 0x20000, 0x3FFFF))
    return TextScript::Cjk;
  if (In(cp, 0x0E00, 0x0E7F)) return TextScript::Thai;
  if (In(cp, 0x0900, 0x097F) || In(cp, 0xA8E0, 0xA8FF)) return TextScript::Devanagari;
  // Has to follow the Latin test: U+00E9 is also below 0x0300 and would turn Common if this came
  // first.
  if (cp < 0x0300 || In(cp, 0x2000, 0x2BFF) || In(cp, 0x3000, 0x303F) || In(cp, 0xFF00, 0xFF65) ||
      In(cp, 0xFE30, 0xFE4F) || cp == 0xFFFD)
    return TextScript::Common;
  return TextScript::Other;
}

const char* CharClass::ShapingTag(TextScript script) {
  switch (script) {
    case TextScript::Latin: return "Latn";
    case TextScript::Greek: return "Grek";
    case TextScript::Cyrillic: return "Cyrl";
    case TextScript::Hangul: return "Hang";
    case TextScript::Cjk: return "Hani";
    case TextScript::Thai: return "Thai";
    case TextScript::Devanagari: return "Deva";
    case TextScript::Common:
    case TextScript::Other: break;
  }
  // Other shares the tag of Common.
  return "Zyyy";
}

bool CharClass::IsCombining(char32_t cp) {
  // The zero-width joiner (U+200D) and the variation selectors (U+FE00 to U+FE0F) count as marks
  // too.
  return In(cp, 0x0300, 0x036F) || In(cp, 0x1AB0, 0x1AFF) || In(cp, 0x1DC0, 0x1DFF) || In(cp, 0x20D0, 0x20FF) ||
         In(cp, 0xFE20, 0xFE2F) || cp == 0x200D || In(cp, 0xFE00, 0xFE0F) ||
         // Thai vowel and tone marks above and below the consonant
         cp == 0x0E31 || In(cp, 0x0E34, 0x0E3A) || In(cp, 0x0E47, 0x0E4E) ||
         // Devanagari signs, dependent vowels and virama
         In(cp, 0x0900, 0x0903) || In(cp, 0x093A, 0x093C) || In(cp, 0x093E, 0x094F) || In(cp, 0x0951, 0x0957) ||
         In(cp, 0x0962, 0x0963);
}

// Narrower than TextScript::Cjk: half-width kana such as U+FF71 have that script but give false
// here, as does Hangul.
bool CharClass::BreaksAround(char32_t cp) {
  return In(cp, 0x3040, 0x30FF) || In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) || In(cp, 0xF900, 0xFAFF) ||
         In(cp, 0x20000, 0x3FFFF);
}

}  // namespace eng
