/*
 * Turns UTF-8 into positioned glyphs with HarfBuzz, then either sums their advances or composites
 * their FreeType images onto a pixel buffer. Measure and Draw both go through Shape, so they see
 * the same glyphs and advances. Shape leaves its result in the one shared buffer_, which the next
 * call overwrites. Glyph images are rendered on first use and kept by glyph index.
 */
#include "engine/render/GlyphShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include "engine/render/CharClass.h"

namespace eng {

namespace {

// Used for both shaping and rendering, so the advances fit the hinted images that get drawn.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;
constexpr std::size_t kMaxKeptGlyphs = 2048;  // a few MB at the largest sizes; then made again

// Positions are in 1/64 pixel; adding 32 rounds to the nearest pixel: 95 gives 1 and 96 gives 2.
int WholePixels(hb_position_t position) { return static_cast<int>((position + 32) >> 6); }

}  // namespace

std::unique_ptr<GlyphShaper> GlyphShaper::Open(std::shared_ptr<const FontFile> file, long faceIndex, int pixelSize) {
  if (!file || pixelSize <= 0) return nullptr;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  FT_Face face = nullptr;
  // The size is also in 1/64 units, so 16 pixels is passed as 1024. Zero resolution means 72 dpi,
  // where one point is one pixel. If only the sizing fails, the face already exists and has to be
  // released.
  if (FT_New_Memory_Face(library, static_cast<const FT_Byte*>(file->data()), static_cast<FT_Long>(file->size()),
                         faceIndex, &face) != 0 ||
      FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0) != 0) {
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return nullptr;
  }
  return std::unique_ptr<GlyphShaper>(new GlyphShaper(std::move(file), library, face));
}

GlyphShaper::GlyphShaper(std::shared_ptr<const FontFile> file, FT_Library library, FT_Face face)
    : file_(std::move(file)), library_(library), face_(face), font_(hb_ft_font_create_referenced(face)),
      buffer_(hb_buffer_create()) {
  hb_ft_font_set_load_flags(font_, kLoadFlags);
}

// Users go before what they use: the HarfBuzz font, the face, then the library. file_ is released
// after this body, so the bytes outlast the face.
GlyphShaper::~GlyphShaper() {
  hb_buffer_destroy(buffer_);
  hb_font_destroy(font_);  // drops its reference to the face
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

unsigned GlyphShaper::Shape(std::string_view utf8, TextScript script) {
  // These two carry no shaping rules of their own, so they are shaped as Latin.
  if (script == TextScript::Common || script == TextScript::Other) script = TextScript::Latin;
  // Clearing also resets direction and script, which is why both are set again on every call.
  hb_buffer_clear_contents(buffer_);
  hb_buffer_add_utf8(buffer_, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, hb_script_from_string(CharClass::ShapingTag(script), -1));
  hb_shape(font_, buffer_, nullptr, 0);
  return hb_buffer_get_length(buffer_);
}

int GlyphShaper::Measure(std::string_view utf8, TextScript script) {
  if (utf8.empty()) return 0;
  unsigned count = Shape(utf8, script);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, nullptr);
  hb_position_t pen = 0;
  // Fractions add up and are rounded once at the end: three advances of 410 units make 1230, or 19
  // pixels, where rounding each would give 18.
  for (unsigned i = 0; i < count; ++i) pen += positions[i].x_advance;
  return WholePixels(pen);
}

void GlyphShaper::Draw(PixelBuffer& target, int x, int baseline, Color color, std::string_view utf8,
                       TextScript script) {
  if (utf8.empty()) return;
  unsigned count = Shape(utf8, script);
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, nullptr);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, nullptr);
  hb_position_t pen = 0;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph index, not a character. The reference is good only
    // until the next GlyphOf call, which may empty the cache.
    const Glyph& glyph = GlyphOf(infos[i].codepoint);
    if (!glyph.coverage.empty()) {
      int left = x + WholePixels(pen + positions[i].x_offset) + glyph.left;
      // Offsets and top count upwards while the target counts down, so both are subtracted:
      // baseline 24 and top 11 start the image at row 13.
      int top = baseline - WholePixels(positions[i].y_offset) - glyph.top;
      target.CompositeCoverage({glyph.coverage.data(), 1, glyph.width, glyph.width, glyph.height}, left, top, color);
    }
    pen += positions[i].x_advance;
  }
}

const GlyphShaper::Glyph& GlyphShaper::GlyphOf(std::uint32_t index) {
  if (auto found = glyphs_.find(index); found != glyphs_.end()) return found->second;
  if (glyphs_.size() >= kMaxKeptGlyphs) glyphs_.clear();
  // The entry is stored before loading, so a glyph that fails or has no image stays cached with
  // empty coverage and Draw skips it.
  Glyph& glyph = glyphs_[index];
  if (FT_Load_Glyph(face_, index, kLoadFlags) != 0 || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    return glyph;  // drawn as nothing, like a space
  }
  const FT_Bitmap& bitmap = face_->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return glyph;
  glyph.left = face_->glyph->bitmap_left;
  glyph.top = face_->glyph->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
  for (int row = 0; row < glyph.height; ++row) {
    // Bitmap rows may be padded, so each is copied alone into tight storage: with width 5 and
    // pitch 8, row 2 is read at 16 and stored at 10.
    const unsigned char* from = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::copy(from, from + glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width);
  }
  return glyph;
}

}  // namespace eng
