/*
 * Finds the largest font size at which a text fits a given width, by measuring laid-out text at
 * trial sizes. OneLine measures the whole string, while Wrapped measures only the widest word that
 * cannot be broken, since other text can move to a new line. Both share the search in Largest.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/formats/Utf8.h"
#include "engine/render/CharClass.h"
#include "engine/render/Graphics.h"

namespace eng {

namespace {

int WidthAt(const std::string& text, int size) {
  TextStyle style;
  style.pixelSize = size;
  style.richText = false;
  return Graphics::text().Layout(text, style).width();
}

bool BreaksAnywhere(char32_t cp) { return CharClass::BreaksAround(cp) || CharClass::ScriptOf(cp) == TextScript::Thai; }

// The words a wrapped line may not break inside.
std::vector<std::string> UnbreakableWords(std::string_view text) {
  std::vector<std::string> words;
  std::u32string word;
  bool breakable = false;
  auto finish = [&] {
    // One breakable character anywhere drops the whole word from the list, as a line can then
    // break within it.
    if (!word.empty() && !breakable) words.push_back(Utf8::Encode(word));
    word.clear();
    breakable = false;
  };
  for (char32_t cp : Utf8::Decode(text)) {
    if (CharClass::IsSpace(cp) || CharClass::IsNewline(cp)) {
      finish();
      continue;
    }
    word += cp;
    breakable = breakable || BreaksAnywhere(cp);
  }
  // The last word has no space after it to end it.
  finish();
  return words;
}

// Sizes only grow wider, so the largest that fits is found by halving the range.
int Largest(int largest, int smallest, const std::function<bool(int)>& fits) {
  smallest = std::max(1, std::min(smallest, largest));
  if (fits(largest)) return largest;
  int low = smallest, high = largest - 1;
  // If no size fits, the smallest is returned anyway, so callers can still get text that is too
  // wide.
  int best = smallest;
  while (low <= high) {
    // For sizes 10 to 40 where 23 is the limit, 40 fails, then 24 fails, and 16, 20, 22 and 23
    // fit.
    const int mid = low + (high - low) / 2;
    if (fits(mid)) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best;
}

}  // namespace

int TextFit::OneLine(std::string_view text, float width, int largest, int smallest) {
  const std::string line(text);
  if (line.empty()) return largest;
  return Largest(largest, smallest, [&](int size) { return WidthAt(line, size) <= width; });
}

int TextFit::Wrapped(std::string_view text, float width, int largest, int smallest) {
  const std::vector<std::string> words = UnbreakableWords(text);
  if (words.empty()) return largest;
  // Words are compared at one common size, 20, so the search measures a single word per step; this
  // relies on the widest staying widest at other sizes.
  const std::string& widest = *std::max_element(words.begin(), words.end(), [](const auto& a, const auto& b) {
    return WidthAt(a, 20) < WidthAt(b, 20);
  });
  return Largest(largest, smallest, [&](int size) { return WidthAt(widest, size) <= width; });
}

}  // namespace eng
