#include "engine/render/SizedTexture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

namespace {

using namespace eng;

// A renderer that scales like a software one and counts how often it is asked to.
class ScalingRenderer : public NullRenderer {
 public:
  // The source's pixels are ignored: the tests that use this class look only at the count, the
  // width and the address of what comes back.
  std::shared_ptr<Texture> CreateScaledTexture(const Texture&, int width, int height) override {
    ++scaled;
    return CreateTexture(PixelBuffer(width, height));
  }
  int scaled = 0;
};

TEST(SizedTextureTest, ScalesOnceAndAgainOnlyWhenTheSizeOrTheSourceChanges) {
  ScalingRenderer renderer;
  auto source = renderer.CreateTexture(PixelBuffer(16, 8));
  SizedTexture sized;
  // Kept as a pointer so that the next call can be compared by address. It is not used after the
  // size changes, when a new copy may have replaced this one.
  const Texture* first = &sized.At(renderer, source, 64, 32);
  EXPECT_EQ(first->width(), 64);
  EXPECT_EQ(&sized.At(renderer, source, 64, 32), first);
  EXPECT_EQ(renderer.scaled, 1);

  EXPECT_EQ(sized.At(renderer, source, 48, 32).width(), 48);
  // Has the same 16 x 8 size as the first source, so only its identity can cause the third
  // scaling: one for 64 x 32, one for 48 x 32 and one for `other`.
  auto other = renderer.CreateTexture(PixelBuffer(16, 8));
  sized.At(renderer, other, 48, 32);
  EXPECT_EQ(renderer.scaled, 3);
}

TEST(SizedTextureTest, TheSourceItselfAtItsOwnSizeOrWhereTheRendererScalesForFree) {
  ScalingRenderer scaling;
  auto source = scaling.CreateTexture(PixelBuffer(16, 8));
  SizedTexture sized;
  EXPECT_EQ(&sized.At(scaling, source, 16, 8), source.get());
  EXPECT_EQ(scaling.scaled, 0);

  NullRenderer plain;  // scaling while drawing: nothing to keep
  auto plainSource = plain.CreateTexture(PixelBuffer(16, 8));
  EXPECT_EQ(&sized.At(plain, plainSource, 64, 32), plainSource.get());
}

TEST(SizedTextureTest, NoCopyBeyondTheCapTheSourceIsDrawnScaledInstead) {
  ScalingRenderer renderer;
  auto source = renderer.CreateTexture(PixelBuffer(16, 8));
  SizedTexture sized;
  EXPECT_EQ(&sized.At(renderer, source, 64000, 80), source.get());
  EXPECT_EQ(&sized.At(renderer, source, SizedTexture::kMaxSide + 1, 8), source.get());
  // Each side is just within its own limit here, so it is the area that rules the copy out.
  EXPECT_EQ(&sized.At(renderer, source, SizedTexture::kMaxSide, SizedTexture::kMaxSide), source.get());  // area
  EXPECT_EQ(&sized.At(renderer, source, 0, 8), source.get());
  EXPECT_EQ(renderer.scaled, 0);
  // A side of exactly `kMaxSide` is still allowed when the area is small, which makes this the one
  // call in the test that scales.
  EXPECT_EQ(sized.At(renderer, source, SizedTexture::kMaxSide, 16).width(), SizedTexture::kMaxSide);
  EXPECT_EQ(renderer.scaled, 1);
}

TEST(SizedTextureTest, PixelSizeOfAnyLength) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Lengths round to the nearest pixel, negative ones and NaN give 0, and those past the cap stop
  // at `kMaxSide + 1`, a size that `At` answers with the source. Converting an infinite or huge
  // float straight to int would be undefined.
  const std::pair<float, int> cases[] = {
      {99.6f, 100}, {0.4f, 0}, {0, 0}, {-5, 0}, {nan, 0}, {-inf, 0}, {inf, SizedTexture::kMaxSide + 1},
      {1e30f, SizedTexture::kMaxSide + 1}, {64000, SizedTexture::kMaxSide + 1}};
  for (auto [length, pixels] : cases) EXPECT_EQ(SizedTexture::PixelSize(length), pixels) << length;
}

// A picture with edges and a gradient, half transparent at the bottom.
PixelBuffer TestPicture() {
  PixelBuffer pixels(12, 10);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      auto a = static_cast<std::uint8_t>(y < 5 ? 255 : 128);
      // The largest values are 11 * 20 = 220 and 9 * 25 = 225, so neither gradient wraps in 8
      // bits.
      pixels.Set(x, y, {static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 25), 200, a});
    }
  }
  return pixels;
}

// Walks the size of `a`, so `b` must be at least as large. Alpha is not compared.
int LargestDifference(const PixelBuffer& a, const PixelBuffer& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      Rgba p = a.At(x, y), q = b.At(x, y);
      largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
  }
  return largest;
}

// The software renderer's copy at the on-screen size draws what scaling at every draw drew.
TEST(SizedTextureTest, SoftwareCopyDrawsLikeScalingAtDrawTime) {
  auto renderer = SdlRenderer::Offscreen(200, 120);
  ASSERT_NE(renderer, nullptr);
  auto source = renderer->CreateTexture(TestPicture());
  const RectF dest{20, 10, 150, 90};
  const DrawOptions tint{Color{1, 0.8f, 0.6f, 0.9f}, 0, {0.5f, 0.5f}};
  auto draw = [&](const Texture& texture) {
    renderer->BeginFrame(Color::Rgb(0x204060));
    renderer->DrawTexture(texture, std::nullopt, dest, tint);
    renderer->EndFrame();
    return renderer->ReadPixels();
  };
  PixelBuffer scaledEachTime = draw(*source);
  SizedTexture sized;
  const Texture& copy = sized.At(*renderer, source, 150, 90);
  // If the source came back, both frames would be the same drawing and the comparison would prove
  // nothing.
  ASSERT_NE(&copy, source.get());
  PixelBuffer fromCopy = draw(copy);
  EXPECT_LE(LargestDifference(scaledEachTime, fromCopy), 2);
}

}  // namespace
