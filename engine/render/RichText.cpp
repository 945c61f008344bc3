/*
 * Splits tagged text into spans of one colour in a single pass. Plain characters gather in a
 * pending string, while a stack holds the colours of the tags still open; its top colours the
 * text. At each tag the pending text is emitted first, then the stack changes.
 */
#include "engine/render/RichText.h"

#include "engine/render/HexColor.h"

namespace eng {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// Must run before the stack changes, since the pending text belongs to the colour on top now. Text
// of the same colour as the last span joins it, so a dropped stray tag does not split a span.
void Emit(std::vector<TextSpan>& spans, std::string& pending, const std::vector<Color>& stack) {
  if (pending.empty()) return;
  std::optional<Color> color = stack.empty() ? std::nullopt : std::optional<Color>(stack.back());
  if (!spans.empty() && spans.back().color == color) {
    spans.back().text += pending;
  } else {
    spans.push_back({pending, color});
  }
  pending.clear();
}

// Length of a valid opening tag at `pos` (with its colour), or 0.
std::size_t OpeningTag(std::string_view text, std::size_t pos, Color& color) {
  // On failure the result is 0 and color is left untouched. For <color=#ff0000> the '>' is at
  // offset 14, so the length is 15.
  if (text.compare(pos, kOpen.size(), kOpen) != 0) return 0;
  std::size_t end = text.find('>', pos + kOpen.size());
  if (end == std::string_view::npos) return 0;
  std::string_view value = text.substr(pos + kOpen.size(), end - pos - kOpen.size());
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  std::optional<Color> parsed = HexColor::Parse(value);
  if (!parsed) return 0;
  color = *parsed;
  return end + 1 - pos;
}

}  // namespace

std::vector<TextSpan> RichText::Parse(std::string_view text) {
  std::vector<TextSpan> spans;
  std::vector<Color> stack;
  std::string pending;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '<') {
      Color color;
      if (std::size_t length = OpeningTag(text, pos, color)) {
        Emit(spans, pending, stack);
        stack.push_back(color);
        pos += length;
        continue;
      }
      if (text.compare(pos, kClose.size(), kClose) == 0) {
        Emit(spans, pending, stack);
        if (!stack.empty()) stack.pop_back();
        pos += kClose.size();
        continue;
      }
    }
    // A '<' that starts no valid tag also ends up here, as an ordinary character.
    pending.push_back(text[pos++]);
  }
  Emit(spans, pending, stack);
  return spans;
}

}  // namespace eng
