/*
 * Covers three separate helpers: number drawing with digit textures, pointer tracking with a
 * long-press callback, and a full-screen fade. The number tests compare texture names, so they
 * check the order of digits and signs without drawing anything. The input tests queue pointer
 * events, step the engine and then update the tracker. The fade tests feed in time steps by hand
 * and inspect the returned alpha and the queued drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImmediateGui.h"
#include "frame/components/InputManager.h"
#include "frame/components/NumberTexture.h"
#include "frame/components/NumberTextureMgr.h"
#include "frame/views/FadeInOut.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

// A null texture becomes "none", so a missing image shows up in a comparison instead of crashing
// it.
std::vector<std::string> Names(const std::vector<NumberTexture::Texture>& textures) {
  std::vector<std::string> names;
  for (const auto& texture : textures) names.push_back(texture ? texture->name() : "none");
  return names;
}

TEST(NumberTextureTest, DigitsMostSignificantFirst) {
  EXPECT_EQ(NumberTexture::GetArrayNumber(105), (std::vector<int>{1, 0, 5}));
  // Zero still needs one digit; splitting by repeated division alone would give an empty list.
  EXPECT_EQ(NumberTexture::GetArrayNumber(0), std::vector<int>{0});
  // The largest 32-bit unsigned value has ten digits, the longest result possible for that width.
  EXPECT_EQ(NumberTexture::GetArrayNumber(4294967295u).size(), 10u);
}

TEST(NumberTextureTest, TexturesInReadingOrderOrFromTheUnitsUp) {
  test::Harness harness;
  NumberTexture red(1);
  red.OnDataLoad();
  // This form starts at the units, 5 then 0 then 1 for 105, which suits drawing from right to
  // left. A sign therefore comes last, while GetTextureList puts it first.
  EXPECT_EQ(Names(red.GetTexture(105, false, false)),
            (std::vector<std::string>{"UI/Number/5r", "UI/Number/0r", "UI/Number/1r"}));
  EXPECT_EQ(Names(red.GetTexture(7, false, true)), (std::vector<std::string>{"UI/Number/7r", "UI/Number/minusr"}));
  EXPECT_EQ(Names(red.GetTextureList(-42, true)),
            (std::vector<std::string>{"UI/Number/minusr", "UI/Number/4r", "UI/Number/2r"}));
  EXPECT_EQ(Names(red.GetTextureList(3, true)), (std::vector<std::string>{"UI/Number/plusr", "UI/Number/3r"}));
  NumberTexture white(3);
  white.OnDataLoad();
  // The absent sign is left out of the list; a null entry would have appeared as "none".
  EXPECT_EQ(Names(white.GetTexture(7, false, true)), std::vector<std::string>{"UI/Number/7w"});  // set 3 has no minus
  NumberTexture gold(4);
  gold.OnDataLoad();
  EXPECT_EQ(gold.GetTexture(NumberTexture::kPlusSlot)->name(), "UI/Number/G_Plus");
  EXPECT_EQ(gold.GetTexture(9)->name(), "UI/Number/G_Number_9");
  NumberTexture unknown(9);
  unknown.OnDataLoad();
  // Loading an unknown set does not fail, but its slots stay null, so callers must check what they
  // get.
  EXPECT_EQ(unknown.GetTexture(0), nullptr);
}

TEST(NumberTextureTest, ManagerKeepsOneSetPerType) {
  test::Harness harness;
  NumberTextureMgr sets;
  NumberTexture* green = sets.AddNumberTexture(2);
  // The texture is there without a call to OnDataLoad, so adding a set by its type also loads it.
  EXPECT_EQ(green->GetTexture(1)->name(), "UI/Number/1g");
  // The second set of type 2 is discarded and the one already kept is returned, so the pointer
  // obtained earlier stays the one in use.
  EXPECT_EQ(sets.AddNumberTexture(std::make_unique<NumberTexture>(2)), green);
  sets.AddNumberTexture(4);
  EXPECT_EQ(sets.GetCount(), 2u);
  EXPECT_EQ(sets.GetNumberTexture(1), nullptr);
  sets.RemoveAll();
  EXPECT_EQ(sets.GetCount(), 0u);
}

class InputManagerTest : public ::testing::Test {
 protected:
  void Pointer(eng::PlatformEvent::Type type, eng::Vector2 at) {
    eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(type, at));
  }
  // The engine step delivers the queued events before the tracker looks at them; in the other
  // order a press would be noticed a frame late.
  void Frame() {
    harness_.StepFrames(1);
    // The tracker is given 1.0 per frame whatever the harness step is, so the delay of 3 is
    // reached within a handful of frames.
    input_.Update(1.0f);
  }
  test::Harness harness_;
  InputManager input_{0, 3.0f};
  std::vector<int> calls_;
};

TEST_F(InputManagerTest, LongPressCallsBackOncePerPress) {
  input_.SetCallBack([this](int id, eng::Object*) { calls_.push_back(id); }, 7, nullptr);
  Pointer(eng::PlatformEvent::Type::PointerDown, {10, 20});
  Frame();
  EXPECT_TRUE(input_.IsTouched(InputManager::Pressed));
  EXPECT_EQ(input_.start(), (eng::Vector2{10, 20}));
  Frame();
  Frame();
  EXPECT_TRUE(calls_.empty());
  Frame();  // the timer passes 3
  Frame();
  Frame();
  // Holding on for two more frames adds no second call, so the callback is spent until the pointer
  // is released.
  EXPECT_EQ(calls_, std::vector<int>{7});
  Pointer(eng::PlatformEvent::Type::PointerMove, {16, 28});
  Frame();
  // From (10, 20) to (16, 28) the movement is current minus start, (6, 8); the direction is the
  // reverse, start minus current.
  EXPECT_EQ(input_.movement(), (eng::Vector2{6, 8}));
  EXPECT_EQ(input_.direction(), (eng::Vector2{-6, -8}));
  Pointer(eng::PlatformEvent::Type::PointerUp, {16, 28});
  Frame();
  EXPECT_TRUE(input_.IsTouched(InputManager::Released));
  EXPECT_EQ(input_.end(), (eng::Vector2{16, 28}));

  Pointer(eng::PlatformEvent::Type::PointerDown, {0, 0});
  Frame();
  Frame();
  Pointer(eng::PlatformEvent::Type::PointerUp, {0, 0});
  Frame();  // released before the delay
  Frame();
  // The second press lasts only two frames and must not fire on time left over from the first.
  EXPECT_EQ(calls_, std::vector<int>{7});
  EXPECT_FALSE(input_.IsTouched(InputManager::Held));
}

TEST(FadeInOutTest, OutThenInRisesToOneAndAQuarterThenFallsFaster) {
  test::Harness harness;
  FadeInOut fade(nullptr, 450, 800);
  fade.OnInit(FadeType::OUTIN);
  float peak = 0;
  std::vector<float> alphas;
  // The limit of 200 only guards against a fade that does not end; about 26 steps up and 16 or 17
  // down are needed.
  while (!fade.IsEnd() && alphas.size() < 200) {
    alphas.push_back(fade.OnFade(0.05f));
    peak = std::max(peak, alphas.back());
  }
  ASSERT_TRUE(fade.IsEnd());
  // Turns at the first step at or over 1.25 (sums of 0.05 fall just short of it, so one step later).
  EXPECT_GE(peak, 1.25f - 1e-4f);
  EXPECT_LE(peak, 1.3f + 1e-4f);
  // Exact float comparison works here because peak is a copy of one of the stored values.
  auto top = std::find_if(alphas.begin(), alphas.end(), [&](float a) { return a == peak; });
  ASSERT_NE(top + 1, alphas.end());
  EXPECT_NEAR(*top - *(top + 1), 0.075f, 1e-4f);  // falls at 1.5 times the rate
  EXPECT_LE(fade.alpha(), 0.1f);
  fade.OnDraw();
  EXPECT_TRUE(eng::ImmediateGui::Pending().empty());  // an ended fade draws nothing
}

TEST(FadeInOutTest, OneWayFadesEndAtTheirThresholdsAndDrawOverTheScreen) {
  test::Harness harness;
  FadeInOut in(nullptr);
  in.OnInit(FadeType::IN);
  in.OnFade(0.5f);
  in.OnDraw();
  std::vector<eng::ImmediateGui::Item> drawn = eng::ImmediateGui::Pending();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].depth, FadeInOut::kDrawDepth);
  EXPECT_FLOAT_EQ(drawn[0].rect.w, 450.0f);
  EXPECT_FLOAT_EQ(drawn[0].color.a, 0.5f);
  in.OnFade(0.45f);
  // The alpha is already 0.05 after this step, but the threshold is tested at the start of a step,
  // before the alpha changes. The fade is thus seen as ended one call later, which returns the
  // same 0.05.
  EXPECT_FALSE(in.IsEnd());
  EXPECT_NEAR(in.OnFade(0.45f), 0.05f, 1e-5f);  // at or under 0.1: ends, alpha kept
  EXPECT_TRUE(in.IsEnd());
  harness.StepFrames(1);
  EXPECT_TRUE(eng::ImmediateGui::Pending().empty());  // last frame's drawings are gone

  FadeInOut out(nullptr);
  out.OnInit(FadeType::OUT);
  int steps = 0;
  while (!out.IsEnd() && steps < 100) {
    out.OnFade(0.1f);
    ++steps;
  }
  EXPECT_EQ(steps, 12);  // 11 steps to reach 1.1, then the step that ends it
}

}  // namespace
