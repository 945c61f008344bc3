// What the fight, the result card and the fail card show, partly drawn as the game draws a frame: the
// world through its cameras, then the interface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "e2e/CastFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/DrawListSubmitter.h"
#include "engine/world/WorldRenderer.h"
#include "fishing/CastingViewController.h"
#include "fishing/FishObject.h"
#include "fishing/FishingSpotTemplates.h"
#include "fishing/ResultViewController.h"

namespace {

// The software renderer at the window's size, installed before the game builds its screens.
struct OffscreenGraphics {
  OffscreenGraphics() {
    eng::Screen::SetSize(450, 800);
    eng::Graphics::Install(eng::SdlRenderer::Offscreen(450, 800));
  }
  ~OffscreenGraphics() { eng::Graphics::Shutdown(); }
};

class CastScreensTest : public ::testing::Test {
 protected:
  OffscreenGraphics graphics;
  test::CastFixture game{7};

  // One frame as the game draws it.
  static eng::PixelBuffer DrawFrame() {
    eng::IRenderer& renderer = eng::Graphics::renderer();
    renderer.BeginFrame(eng::Color::black());
    eng::DrawListSubmitter(renderer, eng::Graphics::sprites()).Submit(eng::WorldRenderer().Build());
    eng::UiRenderer(renderer, &eng::Graphics::text()).Draw();
    renderer.EndFrame();
    return renderer.ReadPixels();
  }

  // The fish's own colour is seen in the middle of `place` (not the card's paper over it).
  ::testing::AssertionResult FishShownAt(eng::GameObject* place) {
    const eng::PixelBuffer frame = DrawFrame();
    const eng::Vector2 centre = eng::RectLayout::ScreenRect(*place->transform()).center();
    const auto pixel = frame.At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    const eng::Color fish = FishingSpotTemplates::FishColor(game.Fight().m_pFish->GetFishTemplate());
    const auto near = [](unsigned char channel, float wanted) { return std::abs(channel - wanted * 255) < 48; };
    if (near(pixel.r, fish.r) && near(pixel.g, fish.g) && near(pixel.b, fish.b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b)
                                         << ") at " << centre.x << ", " << centre.y;
  }
};

TEST_F(CastScreensTest, TheLandedFishShowsOnTheResultCard) {
  ASSERT_TRUE(game.ready);
  ASSERT_TRUE(game.LandAFish());
  ResultViewController& result = *game.Page()->_resultVc;
  eng::Transform* view = result.gameObject()->transform()->Find("BoxAnchor/Box/Panel/FishView");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(FishShownAt(view->gameObject()));
}

TEST_F(CastScreensTest, TheLostFishShowsOnTheFailCard) {
  ASSERT_TRUE(game.ready);
  ASSERT_TRUE(game.LoseAFish());
  EXPECT_TRUE(FishShownAt(game.Page()->_fightingVc->m_pFailFishPos.get()));
  // Out of the water it casts no shadow (seen edge on, that was a stray line under it).
  eng::Transform* shadow = game.Fight().m_pFish->transform()->Find(std::string("Body/") + FishObject::kWaterShadow);
  ASSERT_NE(shadow, nullptr);
  EXPECT_FALSE(shadow->gameObject()->activeSelf());
}

// The stars a fish shows sit about the middle of their row, the rest hidden.
template <class Row>
::testing::AssertionResult CentredStars(const Row& stars, int rarity) {
  int shown = 0;
  float sum = 0;
  for (const eng::Ref<eng::GameObject>& star : stars) {
    if (!star->activeSelf()) continue;
    ++shown;
    sum += star->rectTransform()->anchoredPosition.x;
  }
  if (shown == rarity && std::abs(sum) < 0.01f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << shown << " stars shown for rarity " << rarity << ", their x adding up to " << sum;
}

TEST_F(CastScreensTest, TheResultCardCentresTheStarsAndHidesTheReelButton) {
  ASSERT_TRUE(game.ready);
  ASSERT_TRUE(game.LandAFish());
  EXPECT_TRUE(CentredStars(game.Page()->_resultVc->m_pStar, game.Fight().m_pFish->GetFishTemplate().nRarity));
  EXPECT_FALSE(game.Page()->_fightingVc->_RealButton->activeInHierarchy());
}

TEST_F(CastScreensTest, TheFailCardCentresTheStars) {
  ASSERT_TRUE(game.ready);
  ASSERT_TRUE(game.LoseAFish());
  EXPECT_TRUE(CentredStars(game.Page()->_fightingVc->m_pFailStar, game.Fight().m_pFish->GetFishTemplate().nRarity));
}

// The grade's bonus lines show over the casting gauge and go with it when the lure is out (event 2),
// the second line too.
TEST_F(CastScreensTest, TheCastBonusLinesGoWithTheCastingGauge) {
  ASSERT_TRUE(game.ready);
  game.Pull();
  // Let go on a graded pin, wherever the seeded gauge happens to be.
  FightingViewModel& fight = game.Fight();
  ASSERT_TRUE(game.StepUntil(
      [&] { return fight.CheckCastingPin(fight.m_fCastingBarValue, fight.m_fCastingPinRot) != 0; }, 600));
  game.Release();
  CastingViewController& casting = *game.Page()->_castingVc;
  ASSERT_TRUE(casting._casting_buff2->activeInHierarchy());
  ASSERT_TRUE(game.StepUntil([&] { return !casting._casting_TensionUI->activeSelf(); }, 120));
  EXPECT_FALSE(casting._casting_Buff->activeInHierarchy());
  EXPECT_FALSE(casting._casting_buff2->activeInHierarchy());
}

// A strike shows the distance 2.5 times its size; it must not cover the HP bar or the line's length.
TEST_F(CastScreensTest, TheStrikeDistanceCoversNoOtherLabelOfTheFishHud) {
  ASSERT_TRUE(game.ready);
  ASSERT_TRUE(game.StartFight());
  FightingViewController& fight = *game.Page()->_fightingVc;
  fight.m_pUILabelDistance->text = "109.4yd";
  fight.m_pUILabelDistance->transform()->SetLocalScale({2.5f, 2.5f, 1});
  const eng::RectF distance = eng::RectLayout::ScreenRect(*fight.m_pUILabelDistance->transform());
  for (eng::Transform* other : {fight.m_pUILabelMaxDistance->transform(), fight.m_pUISpriteHP->transform(),
                                fight.m_pDanger->transform()}) {
    const eng::RectF overlap = eng::RectF::Intersect(distance, eng::RectLayout::ScreenRect(*other));
    EXPECT_TRUE(overlap.empty()) << other->gameObject()->name() << " is covered";
  }
}

struct UnitCase {
  bool usaUnit;
  const char* unit;
  float perCm;
};

void PrintTo(const UnitCase& c, std::ostream* out) { *out << c.unit; }

class LengthUnit : public ::testing::TestWithParam<UnitCase> {};

// The player's unit setting: the result card's true length, the fail card's unknown one.
TEST_P(LengthUnit, TheResultCardWritesTheLengthInTheChosenUnit) {
  test::CastFixture game(7);
  ASSERT_TRUE(game.ready);
  game.Player().SetUSAUnit(GetParam().usaUnit);
  ASSERT_TRUE(game.LandAFish());
  char expected[32];
  std::snprintf(expected, sizeof expected, "%.2f%s", game.Fight().m_fFishLength * GetParam().perCm, GetParam().unit);
  EXPECT_EQ(game.Page()->_resultVc->m_pUILabelLength->text, expected);
}

TEST_P(LengthUnit, TheFailCardShowsTheChosenUnit) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  game.Player().SetUSAUnit(GetParam().usaUnit);
  ASSERT_TRUE(game.LoseAFish());
  FightingViewController& fight = *game.Page()->_fightingVc;
  EXPECT_EQ(fight.m_pFailFishLength->text, "??.??");
  EXPECT_TRUE(fight.m_pFailFishLengthUSAUnit->gameObject()->activeInHierarchy());
  EXPECT_EQ(fight.m_pFailFishLengthUSAUnit->text, GetParam().unit);
}

INSTANTIATE_TEST_SUITE_P(Units, LengthUnit,
                         ::testing::Values(UnitCase{false, "cm", 1.0f}, UnitCase{true, "ft", 0.032808f}),
                         [](const auto& info) { return std::string(info.param.unit); });

}  // namespace
