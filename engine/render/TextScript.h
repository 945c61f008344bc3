#pragma once

namespace eng {

// Writing systems the interface languages use. Common covers spaces, digits and punctuation,
// which take the script of the text around them.
enum class TextScript { Common, Latin, Greek, Cyrillic, Hangul, Cjk, Thai, Devanagari, Other };

}  // namespace eng
