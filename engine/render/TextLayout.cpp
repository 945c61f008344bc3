/*
 * Breaks styled runs into lines and places them as segments, each drawn with one font and colour.
 * Runs are first cut into atoms, which are measured and packed into lines no wider than the wrap
 * width where possible. Build then joins neighbouring atoms of a run into segments, stacks the
 * lines, and shifts each line for alignment once the widest is known. The builder's width cache
 * serves both stages.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/CharClass.h"
#include "engine/formats/Utf8.h"

namespace eng {

namespace {

enum class AtomKind { Word, Space, Newline };

// The smallest pieces line breaking moves: a word part in one run, a run of spaces, a line end.
struct Atom {
  std::u32string text;
  // Index into the runs, which gives the font, script and colour.
  std::size_t run = 0;
  AtomKind kind = AtomKind::Word;
  bool glued = false;       // no line break allowed before this atom
  bool breakAfter = false;  // ends in an ideograph, so the next word part may start a line
  int width = 0;
};

struct LineMetrics {
  int ascent = 0, descent = 0, lineSkip = 0;
};

// Holds references to the fonts, runs and style, so they must outlive it. The line state is not
// reset between calls, so use one builder for one Lines call; Measure and the metrics may be used
// afterwards.
class LayoutBuilder {
 public:
  LayoutBuilder(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextStyle& style)
      : fonts_(fonts), runs_(runs), style_(style) {}

  std::vector<std::vector<Atom>> Lines() {
    std::vector<Atom> atoms = MakeAtoms();
    for (Atom& atom : atoms) atom.width = Measure(atom.run, atom.text);
    return BreakLines(atoms);
  }

  Font* FontOf(std::size_t run) {
    int index = runs_[run].fontIndex;
    // Null means there is no font to draw with; the callers then use box sizes worked out from the
    // pixel size.
    return index < 0 ? nullptr : fonts_.FontAt(static_cast<std::size_t>(index), style_.pixelSize);
  }

  // Each distinct word of a run is shaped once: paragraphs repeat their particles and spaces.
  int Measure(std::size_t run, const std::u32string& text) {
    if (text.empty()) return 0;
    Font* font = FontOf(run);
    if (!font) return static_cast<int>(text.size()) * TextLayout::BoxAdvance(style_.pixelSize);
    // The run is part of the key because the same word can have another width in another font or
    // script. The 0 is only a slot, filled at once when the key is new.
    auto [it, added] = widths_.try_emplace({run, text}, 0);
    if (added) it->second = font->Measure(Utf8::Encode(text), runs_[run].script);
    return it->second;
  }

  LineMetrics MetricsOf(std::size_t run) {
    if (Font* font = FontOf(run)) return {font->ascent(), font->descent(), font->lineSkip()};
    int px = style_.pixelSize;
    // Multiplying before dividing keeps the integer result close: 20 px gives ascent 16, descent 5
    // and line skip 24.
    return {px * 8 / 10, px / 4, px * 12 / 10};
  }

  LineMetrics DefaultMetrics() {
    if (runs_.empty()) {
      int px = style_.pixelSize;
      return {px * 8 / 10, px / 4, px * 12 / 10};
    }
    // A line without atoms takes the height of the first run.
    return MetricsOf(0);
  }

 private:
  std::vector<Atom> MakeAtoms() const {
    std::vector<Atom> atoms;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
      for (char32_t cp : runs_[r].text) AddChar(atoms, r, cp);
    }
    return atoms;
  }

  static void AddChar(std::vector<Atom>& atoms, std::size_t run, char32_t cp) {
    if (CharClass::IsNewline(cp)) {
      atoms.push_back({U"", run, AtomKind::Newline});
      return;
    }
    if (CharClass::IsSpace(cp)) {
      // Spaces merge only within one run, since an atom has a single font.
      if (!atoms.empty() && atoms.back().kind == AtomKind::Space && atoms.back().run == run) {
        atoms.back().text.push_back(cp);
      } else {
        atoms.push_back({std::u32string(1, cp), run, AtomKind::Space});
      }
      return;
    }
    bool combining = CharClass::IsCombining(cp);
    bool ideograph = CharClass::BreaksAround(cp);
    bool afterWord = !atoms.empty() && atoms.back().kind == AtomKind::Word;
    // A combining mark always stays with the word before it. Another character joins unless it is
    // an ideograph or follows one, as a line may break on either side of those.
    bool joins = afterWord && (combining || (!ideograph && !atoms.back().breakAfter));
    if (joins && atoms.back().run == run) {
      atoms.back().text.push_back(cp);
      if (!combining) atoms.back().breakAfter = ideograph;
      return;
    }
    // Reached with joins set when the word goes on in another run: "ab" and then "c" in a new run
    // gives two atoms, the second glued, so a change of colour inside a word allows no line break.
    atoms.push_back({std::u32string(1, cp), run, AtomKind::Word, joins, ideograph});
  }

  std::vector<std::vector<Atom>> BreakLines(const std::vector<Atom>& atoms) {
    // One line exists from the start, so empty text still gives one line with a height.
    lines_.assign(1, {});
    for (std::size_t i = 0; i < atoms.size();) {
      const Atom& atom = atoms[i];
      if (atom.kind == AtomKind::Newline) {
        NewLine(false);
        ++i;
        continue;
      }
      if (atom.kind == AtomKind::Space) {
        // Spaces at the start of a wrapped line are dropped, while those after a real newline or
        // at the start of the text stay as indentation.
        if (!(wrapped_ && !hasContent_)) Append(atom);
        ++i;
        continue;
      }
      // Collects the whole word, including glued parts from later runs, so that it is placed as
      // one.
      std::size_t end = i + 1;
      while (end < atoms.size() && atoms[end].glued) ++end;
      PlaceWord(atoms, i, end);
      i = end;
    }
    // Spaces were added without a width check and may hang past the wrap width; trimming here
    // keeps them out of the line widths Build works out.
    for (auto& line : lines_) TrimTrailingSpaces(line);
    return std::move(lines_);
  }

  void PlaceWord(const std::vector<Atom>& atoms, std::size_t begin, std::size_t end) {
    int width = 0;
    for (std::size_t k = begin; k < end; ++k) width += atoms[k].width;
    int wrap = style_.wrapWidth;
    // With a wrap width of 100 and 80 used, a word of 30 moves to a new line. A word of 130 moves
    // as well, still does not fit, and is split below.
    if (wrap > 0 && hasContent_ && lineWidth_ + width > wrap) NewLine(true);
    if (wrap > 0 && lineWidth_ + width > wrap) {
      PlaceByCharacters(atoms, begin, end);
      return;
    }
    for (std::size_t k = begin; k < end; ++k) Append(atoms[k]);
  }

  // A word wider than the whole line: break it between characters (never before a mark).
  void PlaceByCharacters(const std::vector<Atom>& atoms, std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      const std::u32string& text = atoms[k].text;
      for (std::size_t c = 0; c < text.size();) {
        std::size_t next = c + 1;
        while (next < text.size() && CharClass::IsCombining(text[next])) ++next;
        Atom piece{text.substr(c, next - c), atoms[k].run, AtomKind::Word, true};
        piece.width = Measure(piece.run, piece.text);
        // Requiring content lets a character wider than the wrap width stand alone on its line
        // instead of leaving an empty line before it.
        if (hasContent_ && lineWidth_ + piece.width > style_.wrapWidth) NewLine(true);
        Append(piece);
        c = next;
      }
    }
  }

  void Append(const Atom& atom) {
    lines_.back().push_back(atom);
    lineWidth_ += atom.width;
    // Spaces do not count as content, so a line holding only indentation is not wrapped before its
    // first word.
    if (atom.kind == AtomKind::Word) hasContent_ = true;
  }

  void NewLine(bool wrapped) {
    lines_.emplace_back();
    lineWidth_ = 0;
    hasContent_ = false;
    wrapped_ = wrapped;
  }

  static void TrimTrailingSpaces(std::vector<Atom>& line) {
    while (!line.empty() && line.back().kind == AtomKind::Space) line.pop_back();
  }

  FontLibrary& fonts_;
  const std::vector<TextRun>& runs_;
  const TextStyle& style_;
  std::vector<std::vector<Atom>> lines_;
  std::map<std::pair<std::size_t, std::u32string>, int> widths_;
  int lineWidth_ = 0;
  bool hasContent_ = false;
  bool wrapped_ = false;
};

}  // namespace

TextLayout TextLayout::Build(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextStyle& style) {
  LayoutBuilder builder(fonts, runs, style);
  std::vector<std::vector<Atom>> lines = builder.Lines();
  // Alpha is fixed at 1, so the style's alpha has no effect on the layout.
  Color base{style.color.r, style.color.g, style.color.b, 1};

  TextLayout layout;
  std::vector<int> lineWidths;
  std::vector<std::size_t> lineStarts;
  float y = 0;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    // An empty line adds no segments, so its start equals that of the next line and the alignment
    // loop skips it.
    lineStarts.push_back(layout.segments_.size());
    LineMetrics line = lines[l].empty() ? builder.DefaultMetrics() : LineMetrics{};
    for (const Atom& atom : lines[l]) {
      LineMetrics m = builder.MetricsOf(atom.run);
      line = {std::max(line.ascent, m.ascent), std::max(line.descent, m.descent), std::max(line.lineSkip, m.lineSkip)};
    }
    int x = 0;
    // The exact y is kept and only the line's top is rounded, so errors do not add up: steps of
    // 22.5 put the tops at 0, 23 and 45.
    int baseline = static_cast<int>(std::lround(y)) + line.ascent;
    for (std::size_t a = 0; a < lines[l].size();) {
      std::size_t run = lines[l][a].run;
      std::u32string text;
      std::size_t atomsInSegment = 0;
      for (; a < lines[l].size() && lines[l][a].run == run; ++a, ++atomsInSegment) text += lines[l][a].text;
      // The segment is drawn shaped as a whole, so it is measured as a whole: the rounded widths of
      // its words add up to a few pixels more or less than the line that is drawn.
      int width = atomsInSegment == 1 ? lines[l][a - 1].width : builder.Measure(run, text);
      // Runs on a line share its baseline. With a line ascent of 20, a run of ascent 16 starts 4
      // pixels lower than the line's top.
      LineMetrics m = builder.MetricsOf(run);
      const TextRun& source = runs[run];
      Segment segment{
          Utf8::Encode(text),  source.fontIndex,           source.script,       source.color.value_or(base), x,
          baseline - m.ascent, width, m.ascent + m.descent};
      x += segment.width;
      layout.segments_.push_back(std::move(segment));
    }
    lineWidths.push_back(x);
    layout.width_ = std::max(layout.width_, x);
    bool last = l + 1 == lines.size();
    // Line spacing applies between lines only. The last one gets its full height, at least ascent
    // plus descent, so its descenders fit.
    y += last ? static_cast<float>(std::max(line.lineSkip, line.ascent + line.descent))
              : static_cast<float>(line.lineSkip) * style.lineSpacing;
  }
  // The floor of 0 matters when a negative line spacing pulls y above the start.
  layout.height_ = std::max(0, static_cast<int>(std::ceil(y)));
  layout.lineCount_ = static_cast<int>(lines.size());

  float align = HorizontalFraction(style.alignment);
  for (std::size_t l = 0; l < lineStarts.size(); ++l) {
    std::size_t end = l + 1 < lineStarts.size() ? lineStarts[l + 1] : layout.segments_.size();
    // Lines align within the widest line, not the wrap width: centring a line of 60 in a block of
    // 100 shifts it by 20.
    int shift = static_cast<int>(std::lround((layout.width_ - lineWidths[l]) * align));
    for (std::size_t s = lineStarts[l]; s < end; ++s) layout.segments_[s].x += shift;
  }
  return layout;
}

}  // namespace eng
