/*
 * Checks how colour markup is split into coloured spans and how hex colour text is accepted or
 * refused. Table rows pair an input string with the exact spans expected, and one parameterised
 * test compares the whole lists, so text, colour, order and number of spans must match. A separate
 * test covers the hex parser alone.
 */
#include <gtest/gtest.h>

#include "engine/render/HexColor.h"
#include "engine/render/RichText.h"

namespace {

using eng::Color;
using eng::RichText;
using eng::TextSpan;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

// `{}` as a span's colour is what text outside a colour tag must carry.
struct TagCase {
  const char* name;
  const char* text;
  std::vector<TextSpan> spans;
};

class RichTextParse : public testing::TestWithParam<TagCase> {};

TEST_P(RichTextParse, SplitsIntoColouredSpans) { EXPECT_EQ(RichText::Parse(GetParam().text), GetParam().spans); }

// In `nested`, closing the inner tag brings back the outer red, while in `empty_tag_body` the text
// on both sides joins into one span, `ab`. The row name becomes the test name, so it must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    testing::Values(
        TagCase{"plain", "hello", {{"hello", {}}}}, TagCase{"empty", "", {}},
        TagCase{"one_tag", "a<color=#FF0000>b</color>c", {{"a", {}}, {"b", kRed}, {"c", {}}}},
        TagCase{"lower_case_hex", "<color=#00ff00>go</color>", {{"go", kGreen}}},
        TagCase{"with_alpha", "<color=#FF000080>x</color>", {{"x", Color{1, 0, 0, 128 / 255.0f}}}},
        TagCase{
            "nested", "<color=#FF0000>r<color=#00FF00>g</color>r</color>", {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
        TagCase{"unclosed_runs_to_end", "<color=#FF0000>red", {{"red", kRed}}},
        // A popup line closes one tag too many; the stray close must not show.
        TagCase{"stray_close_dropped", "<color=#FFFFFF>msg</color>ok</color>", {{"msg", kWhite}, {"ok", {}}}},
        TagCase{"bad_hex_is_literal", "<color=#GG0000>x</color>", {{"<color=#GG0000>x", {}}}},
        TagCase{"colour_name_is_literal", "<color=red>x", {{"<color=red>x", {}}}},
        TagCase{"short_hex_is_literal", "<color=#F00>x", {{"<color=#F00>x", {}}}},
        TagCase{"unterminated_tag_is_literal", "a<color=#FF0000", {{"a<color=#FF0000", {}}}},
        TagCase{"quoted_value", "<color=\"#FF0000\">q</color>", {{"q", kRed}}},
        TagCase{"other_tags_untouched", "<b>bold</b>", {{"<b>bold</b>", {}}}},
        TagCase{"empty_tag_body", "a<color=#FF0000></color>b", {{"ab", {}}}},
        TagCase{"korean_inside", "<color=#00FF00>안녕</color>", {{"안녕", kGreen}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HexColor, RejectsMalformedText) {
  // The digit counts 0, 4, 7 and 10 are refused, and so is a text without `#`; `#12345G` has the
  // right length but a last digit that is not hex.
  for (const char* bad : {"", "#", "FF0000", "#FF00", "#FF00000", "#FF0000FF00", "#12345G"}) {
    EXPECT_FALSE(eng::HexColor::Parse(bad).has_value()) << bad;
  }
  // 0x33 is 51, so red is 51 / 255 = 0.2; with no alpha digits the alpha is 1.
  EXPECT_EQ(eng::HexColor::Parse("#336699"), (Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}));
}

}  // namespace
