// Drawing rectangles of any size or position through the software renderer: what is visible is
// drawn, the rest (NaN, infinite) draws nothing, and nothing crashes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"

namespace {

using namespace eng;

// In both the NaN and the infinite cases a comparison or sum can itself turn into NaN: -kInf +
// kInf, the right edge of some rectangles below, is NaN.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kWidth = 120, kHeight = 80;
// Must stay equal to the colour Frame() clears with, since a case without probes compares the
// whole frame to it.
constexpr Rgba kClear{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Four pixels wide: red on the left half, blue on the right.
PixelBuffer RedBlue() {
  // Columns 0 and 1 are red, 2 and 3 blue, so however far the picture is stretched its colours
  // meet at the middle of the destination. The probes read well away from that seam.
  PixelBuffer pixels(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) pixels.Set(x, y, x < 2 ? kRed : kBlue);
  return pixels;
}

class HostileRectTest : public testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the tests may use both pointers
  // unchecked.
  void SetUp() override {
    renderer_ = SdlRenderer::Offscreen(kWidth, kHeight);
    ASSERT_NE(renderer_, nullptr);
    texture_ = renderer_->CreateTexture(RedBlue());
    ASSERT_NE(texture_, nullptr);
  }

  // Runs `draw` between BeginFrame and EndFrame on the shared renderer and reads the result back
  // afterwards. The clear is opaque black, so pixels that nothing touched read as kClear.
  PixelBuffer Frame(const std::function<void(IRenderer&)>& draw) {
    renderer_->BeginFrame(Color{0, 0, 0, 1});
    draw(*renderer_);
    renderer_->EndFrame();
    return renderer_->ReadPixels();
  }

  // Declared before the texture so that it is destroyed after it.
  std::unique_ptr<SdlRenderer> renderer_;
  std::shared_ptr<Texture> texture_;
};

struct Probe {
  int x, y;
  Rgba expected;
};

// One drawing and the pixels it must leave behind; the name goes into the trace of a failure.
struct Case {
  std::string name;
  std::function<void(IRenderer&, const Texture&)> draw;
  std::vector<Probe> probes;  // none: the frame stays clear
};

void Fill(IRenderer& r, RectF rect) { r.FillRect(rect, Color{1, 0, 0, 1}); }

// Without a source the whole texture is drawn. The pivot is a fraction of the destination, so the
// default turns the picture about its centre.
void Blit(IRenderer& r, const Texture& t, RectF dest, float degrees = 0, std::optional<RectF> source = std::nullopt,
          Vector2 pivot = {0.5f, 0.5f}) {
  r.DrawTexture(t, source, dest, {Color::white(), degrees, pivot});
}

// Two triangles covering `rect`, turned a little about its centre.
std::vector<Vertex> TurnedQuad(const RectF& rect) {
  // Turns the corners by 0.2 radians. The triangles a-b-e and a-e-d share the diagonal a-e, and
  // since corner `a` belongs to both, a NaN in rect.x spoils both of them.
  Vector2 centre = rect.center();
  float c = std::cos(0.2f), s = std::sin(0.2f);
  auto corner = [&](float x, float y) {
    Vector2 d{x - centre.x, y - centre.y};
    return Vertex{{centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c}, Color{1, 0, 0, 1}, {}};
  };
  Vertex a = corner(rect.x, rect.y), b = corner(rect.right(), rect.y);
  Vertex d = corner(rect.x, rect.bottom()), e = corner(rect.right(), rect.bottom());
  return {a, b, e, a, e, d};
}

// A picture 64,000 pixels wide whose middle lies on the output's middle column.
constexpr RectF kWide{60 - 32000, 0, 64000, 80};

// kWide runs from x = -31940 to 32060, so its colours meet at x = 60: column 30 is red and column
// 90 blue. Turned by 90 degrees about (60, 40), the left half comes out on top, so row 5 is red
// and row 75 blue.
std::vector<Case> Cases() {
  return {
      {"fill far larger than the output", [](IRenderer& r, const Texture&) { Fill(r, {-1e9f, -1e9f, 2e9f, 2e9f}); },
       {{0, 0, kRed}, {60, 40, kRed}, {119, 79, kRed}}},
      {"fill reaching far off to the bottom right", [](IRenderer& r, const Texture&) { Fill(r, {50, 30, 1e30f, 1e30f}); },
       {{100, 60, kRed}, {10, 10, kClear}}},
      {"fill ending inside from far off to the left", [](IRenderer& r, const Texture&) { Fill(r, {-64000, 0, 64060, 80}); },
       {{30, 40, kRed}, {90, 40, kClear}}},
      {"fill wholly off the output", [](IRenderer& r, const Texture&) { Fill(r, {-1e20f, 5, 10, 10}); }, {}},
      {"fill NaN", [](IRenderer& r, const Texture&) { Fill(r, {kNaN, 0, 10, 10}); }, {}},
      {"fill infinite", [](IRenderer& r, const Texture&) { Fill(r, {-kInf, -kInf, kInf, kInf}); }, {}},
      {"fill infinitely wide", [](IRenderer& r, const Texture&) { Fill(r, {0, 0, kInf, 10}); }, {}},
      {"texture 64,000 wide shows its middle", [](IRenderer& r, const Texture& t) { Blit(r, t, kWide); },
       {{30, 40, kRed}, {90, 40, kBlue}}},
      {"texture 64,000 wide turned a quarter", [](IRenderer& r, const Texture& t) { Blit(r, t, kWide, 90); },
       {{60, 5, kRed}, {60, 75, kBlue}}},
      {"texture far larger than the output, part of it", [](IRenderer& r, const Texture& t) {
         // The source takes columns 2 and 3 alone, which are blue, so both probes are blue
         // although they lie on either side of nothing but a sliver of the destination.
         Blit(r, t, {-1e7f, -1e7f, 2e7f, 2e7f}, 0, RectF{2, 0, 2, 2});
       },
       {{10, 10, kBlue}, {110, 70, kBlue}}},
      {"texture source far larger than the texture", [](IRenderer& r, const Texture& t) {
         // The source counts only as far as the texture goes: the probes expect the same halves as
         // a draw of the whole picture, split at x = 60.
         Blit(r, t, {0, 0, 120, 80}, 0, RectF{0, 0, 1e30f, 1e30f});
       },
       {{30, 40, kRed}, {90, 40, kBlue}}},
      {"texture wholly off the output", [](IRenderer& r, const Texture& t) { Blit(r, t, {1e12f, 1e12f, 1e12f, 1e12f}); }, {}},
      {"texture NaN", [](IRenderer& r, const Texture& t) { Blit(r, t, {0, 0, kNaN, 80}); }, {}},
      {"texture infinite", [](IRenderer& r, const Texture& t) { Blit(r, t, {-kInf, 0, kInf, 80}); }, {}},
      {"texture NaN turn", [](IRenderer& r, const Texture& t) { Blit(r, t, kWide, kNaN); }, {}},
      {"texture infinite turn", [](IRenderer& r, const Texture& t) { Blit(r, t, {0, 0, 120, 80}, kInf); }, {}},
      {"texture infinite pivot", [](IRenderer& r, const Texture& t) { Blit(r, t, kWide, 30, std::nullopt, {kInf, 0}); }, {}},
      {"texture NaN source", [](IRenderer& r, const Texture& t) { Blit(r, t, {0, 0, 120, 80}, 0, RectF{kNaN, 0, 2, 2}); }, {}},
      {"triangles far larger than the output", [](IRenderer& r, const Texture&) {
         // The quad is centred on (0, 0) and reaches about 1e9 pixels each way, so even after the
         // turn it covers the whole output, corner included.
         r.DrawTriangles(nullptr, TurnedQuad({-1e9f, -1e9f, 2e9f, 2e9f}));
       },
       {{60, 40, kRed}, {2, 2, kRed}}},
      {"triangles with a NaN corner", [](IRenderer& r, const Texture&) {
         r.DrawTriangles(nullptr, TurnedQuad({kNaN, 0, 120, 80}));
       },
       {}},
      {"clip far larger than the output", [](IRenderer& r, const Texture&) {
         // A clip this large must not cut anything, so opposite corners of the output are probed.
         r.SetClipRect(RectF{-1e30f, -1e30f, 2e30f, 2e30f});
         Fill(r, {-1e9f, -1e9f, 2e9f, 2e9f});
       },
       {{0, 0, kRed}, {119, 79, kRed}}},
      {"clip keeps a far-reaching texture inside it", [](IRenderer& r, const Texture& t) {
         // The clip covers x and y from 20 to 40. The probe at (30, 30) is inside it and left of
         // the seam at 60, hence red; the other two are outside and stay clear.
         r.SetClipRect(RectF{20, 20, 20, 20});
         Blit(r, t, kWide);
       },
       {{30, 30, kRed}, {10, 10, kClear}, {50, 30, kClear}}},
      {"clip NaN", [](IRenderer& r, const Texture&) {
         // The fill alone would cover the output, so a clear frame shows that a NaN clip lets
         // nothing through rather than being ignored.
         r.SetClipRect(RectF{kNaN, 0, 100, 100});
         Fill(r, {0, 0, 120, 80});
       },
       {}},
      {"clip infinite", [](IRenderer& r, const Texture&) {
         // Starting at -kInf with a width of kInf, the right edge works out as NaN, so this clip
         // also hides the fill instead of meaning "everywhere".
         r.SetClipRect(RectF{-kInf, -kInf, kInf, kInf});
         Fill(r, {0, 0, 120, 80});
       },
       {}},
  };
}

TEST_F(HostileRectTest, DrawsWhatIsVisibleOrNothing) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    PixelBuffer frame = Frame([&](IRenderer& r) { c.draw(r, *texture_); });
    ASSERT_EQ(frame.width(), kWidth);
    // No probes means nothing may be drawn, so all 9,600 pixels are checked. The assertion ends
    // the test at the first wrong pixel instead of reporting thousands.
    if (c.probes.empty()) {
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(frame.At(x, y), kClear) << "at " << x << ", " << y;
    }
    for (const Probe& p : c.probes) EXPECT_EQ(frame.At(p.x, p.y), p.expected) << "at " << p.x << ", " << p.y;
  }
}

// An output wider than the distance drawings are trusted to reach: its far edge still draws.
TEST(HostileRectWideOutputTest, FarReachingDrawingsReachTheFarEdge) {
  auto renderer = SdlRenderer::Offscreen(5000, 4);
  ASSERT_NE(renderer, nullptr);
  auto texture = renderer->CreateTexture(RedBlue());
  renderer->BeginFrame(Color{0, 0, 0, 1});
  // The clip spans x from 4700 to 4900 and the picture from -27200 to 36800, with its seam at
  // 4800. That makes 4790 red and 4810 blue, while 4950 would be blue too if the clip did not
  // hold.
  renderer->SetClipRect(RectF{4700, 0, 200, 4});
  Blit(*renderer, *texture, {4800 - 32000, 0, 64000, 4});
  renderer->EndFrame();
  PixelBuffer frame = renderer->ReadPixels();
  EXPECT_EQ(frame.At(4790, 2), kRed);
  EXPECT_EQ(frame.At(4810, 2), kBlue);
  EXPECT_EQ(frame.At(4950, 2), kClear);  // outside the clip
}

// Cut to the output, a far-reaching picture shows what an ordinary draw of the same sizes shows:
// the same part, turned the same way, tinted the same.
TEST_F(HostileRectTest, AFarReachingTextureDrawsLikeAnOrdinaryOne) {
  // Halves red and leaves blue alone, so a lost tint shows up in the red half; the quarter turn
  // puts that half above y = 40.
  const DrawOptions turned{Color{0.5f, 1, 1, 1}, 90, {0.5f, 0.5f}};
  PixelBuffer ordinary = Frame([&](IRenderer& r) { r.DrawTexture(*texture_, std::nullopt, {30, 10, 60, 60}, turned); });
  // 1,000 times the size about the same centre: the output sees the middle of the same drawing.
  PixelBuffer far = Frame([&](IRenderer& r) { r.DrawTexture(*texture_, std::nullopt, {60 - 30000, 40 - 30000, 60000, 60000}, turned); });
  // Two points above the centre and two below, all inside the 60 x 60 picture and at least 15
  // pixels from the seam, where the different enlargement would show.
  for (Vector2 at : {Vector2{60, 25}, Vector2{60, 55}, Vector2{40, 25}, Vector2{80, 55}}) {
    Rgba a = ordinary.At(int(at.x), int(at.y)), b = far.At(int(at.x), int(at.y));
    EXPECT_NEAR(a.r, b.r, 2) << at.x << ", " << at.y;
    EXPECT_NEAR(a.b, b.b, 2) << at.x << ", " << at.y;
  }
  EXPECT_NEAR(far.At(60, 25).r, 128, 2);  // red half, halved by the tint, on top after the turn
  EXPECT_EQ(far.At(60, 55).b, 255);
}

}  // namespace
