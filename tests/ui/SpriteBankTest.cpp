/*
 * Checks how a sprite name becomes a picture: from an image file in the sprite folder, from a JSON
 * description drawn as a shape or, failing both, from a placeholder. Fixture tests fill a
 * temporary folder of their own first and build the bank afterwards, then look at sizes, the
 * placeholder flag and the captured log. The later tests do without that folder and check the
 * description parser and the shape rasterizer directly, the latter by the sign of a distance and
 * by single pixels.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogLines.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/SpriteBank.h"
#include "engine/render/SpriteCatalog.h"

namespace {

using namespace eng;

class SpriteBankTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests that run at the same time out of each
    // other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("tarnwick_sprites_" + std::to_string(::getpid()) + "_" +
                                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "Icons");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The unnamed stream is closed at the end of the statement, so the text is on disk before a bank
  // looks for it.
  void WriteJson(const std::string& text) { std::ofstream(dir_ / "sprites.json") << text; }
  void WritePng(const std::filesystem::path& file, int w, int h, Uint32 rgba) {
    // In this format a pixel is packed as 0xRRGGBBAA, so the 0xff0000ff used below is opaque red.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(s, nullptr, rgba);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
  }

  std::filesystem::path dir_;
  // A fixture member, so it outlives the banks that the test bodies create on it.
  NullRenderer renderer_;
};

TEST_F(SpriteBankTest, ImageFileWinsOverDescriptionAndNameReadsBack) {
  WriteJson(R"({"coin": {"shape": "circle", "size": [64, 64]}})");
  // The two sizes differ, so 20 x 10 can only come from the file and not from the 64 x 64
  // description.
  WritePng(dir_ / "coin.png", 20, 10, 0xff0000ff);
  SpriteBank bank(renderer_, nullptr, dir_);
  auto coin = bank.Get("coin");
  EXPECT_EQ(coin->name(), "coin");
  EXPECT_EQ(coin->size(), (Vector2{20, 10}));
  EXPECT_FALSE(coin->isPlaceholder());
  EXPECT_EQ(bank.Get("coin").get(), coin.get());  // made once
}

TEST_F(SpriteBankTest, FilesInSubfoldersAreFoundIgnoringCase) {
  // Folder and file name differ in case from the name looked up, and the upper-case extension must
  // still count as an image.
  WritePng(dir_ / "Icons" / "Rod_01.PNG", 12, 12, 0x00ff00ff);
  Log::ScopedCapture log;  // no sprites.json here
  SpriteBank bank(renderer_, nullptr, dir_);
  EXPECT_TRUE(bank.Has("icons/rod_01"));
  auto rod = bank.Get("icons/rod_01");
  EXPECT_FALSE(rod->isPlaceholder());
  EXPECT_EQ(rod->size(), (Vector2{12, 12}));
}

TEST_F(SpriteBankTest, DescribedNamesAreDrawnAtTheirSize) {
  WriteJson(R"({"panel": {"shape": "roundrect", "size": [120, 80], "fill": "#336699"}})");
  SpriteBank bank(renderer_, nullptr, dir_);
  auto panel = bank.Get("panel");
  EXPECT_FALSE(panel->isPlaceholder());
  EXPECT_EQ(panel->size(), (Vector2{120, 80}));
  ASSERT_NE(panel->texture(), nullptr);
  EXPECT_EQ(panel->texture()->width(), 120);
}

// Pages built headless look sprites up but never draw them: the pixels wait for the first draw.
TEST_F(SpriteBankTest, ADescribedSpriteIsDrawnOnlyWhenItsTextureIsFirstAskedFor) {
  // Passes the work on to the base class and counts it, so `made` tells when a texture is really
  // created.
  struct CountingRenderer : NullRenderer {
    std::shared_ptr<Texture> CreateTexture(const PixelBuffer& pixels) override {
      ++made;
      return NullRenderer::CreateTexture(pixels);
    }
    int made = 0;
  } counting;
  WriteJson(R"({"panel": {"shape": "roundrect", "size": [120, 80]}, "knob": {"shape": "circle", "size": [8, 8]}})");
  // Declared outside the block so that this sprite outlives its bank, which is destroyed at the
  // closing brace.
  std::shared_ptr<const Sprite> knob;
  {
    SpriteBank bank(counting, nullptr, dir_);
    auto panel = bank.Get("panel");
    knob = bank.Get("knob");
    EXPECT_EQ(panel->size(), (Vector2{120, 80}));
    EXPECT_EQ(counting.made, 0);
    // The first call creates the texture and the second must return the same one, so the count
    // goes from 0 to 1 and not to 2.
    EXPECT_EQ(panel->texture().get(), panel->texture().get());
    EXPECT_EQ(counting.made, 1);
  }
  EXPECT_EQ(knob->texture(), nullptr);  // its bank is gone: nothing to draw with
  EXPECT_EQ(counting.made, 1);
}

TEST_F(SpriteBankTest, UnknownAndUnsafeNamesGetACheckerLoggedOncePerName) {
  WriteJson("{}");
  // With a real file one level up, `../outside` cannot fail merely because nothing is there; the
  // name itself has to be refused.
  std::ofstream(dir_.parent_path() / "outside.png") << "x";
  Log::ScopedCapture log;
  SpriteBank bank(renderer_, nullptr, dir_);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(bank.Get("nothing_here")->isPlaceholder());
  EXPECT_EQ(LogLinesWith(log, "nothing_here"), 1);
  // `a/../../outside` begins inside the folder and leaves it only at the second step up, so
  // looking at the start of a name is not enough. The empty name, the backslash and the empty path
  // segment must be refused too.
  for (const char* bad : {"../outside", "/etc/passwd", "a/../../outside", "", "a\\b", "icons//x"}) {
    EXPECT_TRUE(bank.Get(bad)->isPlaceholder()) << bad;
    EXPECT_FALSE(bank.Has(bad)) << bad;
  }
  std::filesystem::remove(dir_.parent_path() / "outside.png");
}

TEST_F(SpriteBankTest, LinksOutOfTheSpriteFolderAreNotFollowed) {
  std::filesystem::path outside = dir_.parent_path() / ("tarnwick_outside_" + std::to_string(::getpid()) + ".png");
  WritePng(outside, 8, 8, 0xffffffff);
  // The link itself sits in the folder under a plain name, so only its target shows that it leads
  // out.
  std::filesystem::create_symlink(outside, dir_ / "linked.png");
  WritePng(dir_ / "Icons" / "inner.png", 8, 8, 0xffffffff);
  std::filesystem::create_symlink(dir_ / "Icons" / "inner.png", dir_ / "alias.png");
  Log::ScopedCapture log;
  SpriteBank bank(renderer_, nullptr, dir_);
  EXPECT_TRUE(bank.Get("linked")->isPlaceholder());
  EXPECT_EQ(LogLinesWith(log, "leads outside"), 1);
  EXPECT_FALSE(bank.Get("alias")->isPlaceholder());  // a link that stays inside is fine
  std::filesystem::remove(outside);
}

TEST_F(SpriteBankTest, CorruptImageFallsBackToItsDescription) {
  WriteJson(R"({"broken": {"shape": "rect", "size": [30, 30]}})");
  // The name promises an image but the content is none: the bank logs the failed read once and
  // goes on to the 30 x 30 description.
  std::ofstream(dir_ / "broken.png") << "not a png";
  Log::ScopedCapture log;
  SpriteBank bank(renderer_, nullptr, dir_);
  auto sprite = bank.Get("broken");
  EXPECT_FALSE(sprite->isPlaceholder());
  EXPECT_EQ(sprite->size(), (Vector2{30, 30}));
  EXPECT_EQ(LogLinesWith(log, "cannot read"), 1);
}

TEST(SpriteCatalog, BadEntriesAreSkippedAndTheRestLoads) {
  Log::ScopedCapture log;
  // Five of the six entries are wrong, one way each: an unknown shape, a colour that is not hex, a
  // zero side, a side far too large, and a number where an object belongs. They account for the
  // five errors expected below.
  auto catalog = SpriteCatalog::Parse(R"({
    "good": {"shape": "star", "size": [10, 10], "fill": "#ff0000"},
    "bad_shape": {"shape": "hexagon"},
    "bad_colour": {"fill": "red"},
    "bad_size": {"size": [0, 10]},
    "huge": {"size": [1e12, 10]},
    "not_object": 3
  })",
                                      "test");
  EXPECT_EQ(catalog.size(), 1u);
  ASSERT_NE(catalog.Find("good"), nullptr);
  EXPECT_EQ(catalog.Find("good")->shape, SpriteShape::Star);
  EXPECT_EQ(log.Count(Log::Level::Error), 5u);

  // Text that is not JSON gives an empty catalogue. It is parsed after the count, so whatever it
  // logs stays out of the five.
  EXPECT_EQ(SpriteCatalog::Parse("{ not json", "test").size(), 0u);
}

TEST(SpriteCatalog, ShippedDescriptionsAllParse) {
  Log::ScopedCapture log;
  auto catalog = SpriteCatalog::Load(SpriteBank::DefaultDirectory() / "sprites.json");
  // The message after `<<` is evaluated only when the check fails, that is when there is at least
  // one line, so `front()` is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  for (const char* name : {"button", "panel", "icon_placeholder", "fish", "coin", "needle"})
    EXPECT_NE(catalog.Find(name), nullptr) << name;
}

struct ShapeCase {
  SpriteShape shape;
  SpriteFacing facing;
  Vector2 inside, outside;  // fractions of the 100 x 60 sprite
};

class ShapeDistance : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeDistance, InsideIsNegativeOutsideIsPositive) {
  SpriteDescription d;
  d.shape = GetParam().shape;
  d.facing = GetParam().facing;
  d.width = 100;
  d.height = 60;
  // Turns fractions into pixels: {0.1, 0.5} becomes (10, 30) in the 100 x 60 sprite.
  auto at = [&](Vector2 f) { return ShapeRasterizer::Distance(d, f.x * d.width, f.y * d.height); };
  EXPECT_LT(at(GetParam().inside), 0);
  EXPECT_GT(at(GetParam().outside), 0);
}

// The outside points mostly lie within the sprite's box, where the shape leaves it free. A circle
// that fits the box has a radius of 30 and covers x from 20 to 80, so (10, 30) is outside it, yet
// the same point is inside the ellipse, which reaches from 0 to 100. The triangles are probed near
// their wide side, which is at the bottom for `Up`, at the top for `Down` and on the left for
// `Right`.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeDistance,
    testing::Values(ShapeCase{SpriteShape::Rect, SpriteFacing::Up, {0.02f, 0.02f}, {1.2f, 0.5f}},
                    ShapeCase{SpriteShape::RoundedRect, SpriteFacing::Up, {0.5f, 0.5f}, {0.01f, 0.01f}},
                    ShapeCase{SpriteShape::Circle, SpriteFacing::Up, {0.5f, 0.5f}, {0.1f, 0.5f}},
                    ShapeCase{SpriteShape::Ellipse, SpriteFacing::Up, {0.1f, 0.5f}, {0.1f, 0.1f}},
                    ShapeCase{SpriteShape::Capsule, SpriteFacing::Up, {0.2f, 0.5f}, {0.02f, 0.05f}},
                    ShapeCase{SpriteShape::Triangle, SpriteFacing::Up, {0.5f, 0.9f}, {0.1f, 0.1f}},
                    ShapeCase{SpriteShape::Triangle, SpriteFacing::Down, {0.5f, 0.1f}, {0.1f, 0.9f}},
                    ShapeCase{SpriteShape::Triangle, SpriteFacing::Right, {0.1f, 0.5f}, {0.9f, 0.1f}},
                    ShapeCase{SpriteShape::Diamond, SpriteFacing::Up, {0.5f, 0.5f}, {0.1f, 0.1f}},
                    ShapeCase{SpriteShape::Star, SpriteFacing::Up, {0.5f, 0.5f}, {0.5f, 0.95f}},
                    // Facing right: the forked tail is on the left, its notch outside the shape.
                    ShapeCase{SpriteShape::Fish, SpriteFacing::Right, {0.03f, 0.12f}, {0.03f, 0.5f}},
                    ShapeCase{SpriteShape::Fish, SpriteFacing::Left, {0.97f, 0.12f}, {0.97f, 0.5f}}));

TEST(ShapeRasterizer, OutlineBandAndGradientFill) {
  SpriteDescription d;
  d.width = d.height = 40;
  d.fill = Color{1, 0, 0, 1};
  d.fillTo = Color{0, 0, 1, 1};
  d.gradient = SpriteDescription::Gradient::Vertical;
  d.outline = Color{0, 1, 0, 1};
  d.outlineWidth = 4;
  PixelBuffer p = ShapeRasterizer::Draw(d, nullptr);
  // Column 2 is in the middle of the 4-pixel outline, halfway down the left side.
  EXPECT_EQ(p.At(2, 20), (Rgba{0, 255, 0, 255}));
  // Rows 6 and 33 are past the outline, near the two ends of the red to blue gradient. Only which
  // channel is stronger is checked, so the exact gradient steps stay free.
  Rgba top = p.At(20, 6), bottom = p.At(20, 33);
  EXPECT_GT(top.r, top.b);
  EXPECT_GT(bottom.b, bottom.r);
}

}  // namespace
