/*
 * Feeds the decoded characters of the spans, in order, to a builder that grows its last run while
 * colour, font and script allow and otherwise starts a new one. Runs can therefore cross span
 * borders when the colour is the same. Font index -1 marks runs made while the chain is empty.
 */
#include "engine/render/FontFallback.h"

#include "engine/render/CharClass.h"
#include "engine/formats/Utf8.h"

namespace eng {

namespace {

class RunBuilder {
 public:
  RunBuilder(FontLibrary& fonts, int pixelSize) : fonts_(fonts), pixelSize_(pixelSize) {}

  void Add(char32_t cp, const std::optional<Color>& color) {
    TextScript script = CharClass::ScriptOf(cp);
    bool attaches = script == TextScript::Common || CharClass::IsNewline(cp) || CharClass::IsCombining(cp);
    // The current run is tried before the chain, so a space after Hangul stays in the CJK font
    // even when an earlier font has a space too. A newline joins without a glyph check.
    if (attaches && Current(color) && (CharClass::IsNewline(cp) || Provides(runs_.back().fontIndex, cp))) {
      runs_.back().text.push_back(cp);
      return;
    }
    int font = FirstProvider(cp);
    if (Current(color) && runs_.back().fontIndex == font && Compatible(runs_.back().script, script)) {
      // A run opened by Common characters takes the script of the first character that has one,
      // and the whole run then carries it.
      if (runs_.back().script == TextScript::Common) runs_.back().script = script;
      runs_.back().text.push_back(cp);
      return;
    }
    runs_.push_back({std::u32string(1, cp), font, script, color});
  }

  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  bool Current(const std::optional<Color>& color) const { return !runs_.empty() && runs_.back().color == color; }
  static bool Compatible(TextScript a, TextScript b) {
    return a == b || a == TextScript::Common || b == TextScript::Common;
  }
  bool Provides(int index, char32_t cp) {
    if (index < 0) return true;  // no fonts at all: everything is a box anyway
    Font* font = fonts_.FontAt(static_cast<std::size_t>(index), pixelSize_);
    return font && font->Provides(cp);
  }
  // The lowest index wins. Each face tried is opened at this size, so a character found nowhere
  // opens the entire chain.
  int FirstProvider(char32_t cp) {
    std::size_t count = fonts_.faces().size();
    if (count == 0) return -1;
    for (std::size_t i = 0; i < count; ++i) {
      if (Provides(static_cast<int>(i), cp)) return static_cast<int>(i);
    }
    return 0;  // nobody has it: the first font draws its missing-glyph box
  }

  FontLibrary& fonts_;
  int pixelSize_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> FontFallback::Split(FontLibrary& fonts, int pixelSize, const std::vector<TextSpan>& spans) {
  RunBuilder builder(fonts, pixelSize);
  for (const TextSpan& span : spans) {
    for (char32_t cp : Utf8::Decode(span.text)) builder.Add(cp, span.color);
  }
  return builder.Take();
}

}  // namespace eng
