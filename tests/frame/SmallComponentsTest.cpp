/*
 * Tests small, mostly independent components, each on a fresh harness whose frames are stepped by
 * hand. Many of them depend on time, so the frame length given to the harness decides how many
 * steps a check needs. Time scale and display density are global, and the tests that change them
 * set them again before they end. The damage text test joins several parts: a template builds the
 * object, the pool spawns it, its tween plays, and the tween's end hands it back to the pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TableMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "frame/components/Aurora.h"
#include "frame/components/BF_MultiImageButton.h"
#include "frame/components/Cooltimer_Click.h"
#include "frame/components/DamageText.h"
#include "frame/components/DragSensitivity.h"
#include "frame/components/Input.h"
#include "frame/components/TextDisplay.h"
#include "frame/components/TimeScale.h"
#include "frame/components/ToggleGraphicHide.h"
#include "frame/components/TweenAnimationExtension.h"
#include "frame/components/WaveMovementController.h"
#include "frame/global/ZRTouchEffect.h"
#include "frame/pool/BF_PoolManager.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

TEST(TextDisplayTest, RevealsOneCharacterAStepThenStartsAgainFromEmpty) {
  test::Harness harness;
  eng::GameObject* label = eng::GameObject::CreateUI("label");
  auto* text = label->AddComponent<eng::Text>();
  text->text = "old";
  TextDisplay display(label, "abc", 0.1f);
  EXPECT_EQ(text->text, "");
  std::vector<std::string> shown;
  for (int step = 0; step < 6; ++step) {
    // Each step is slightly longer than the 0.1 s interval, so each reveals one character.
    display.OnUpdate(0.11f);
    shown.push_back(text->text);
  }
  // A round of three characters takes four steps, because the full text is followed by an empty
  // one before "a" returns.
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "ab", "abc", "", "a", "ab"}));
  display.OnUpdate(0.05f);  // not yet a character's time
  EXPECT_EQ(text->text, "ab");
}

TEST(TextDisplayTest, CountsCharactersNotBytes) {
  test::Harness harness;
  eng::GameObject* label = eng::GameObject::CreateUI("label");
  auto* text = label->AddComponent<eng::Text>();
  // Each of these characters takes three bytes in UTF-8, so counting bytes would cut the first one
  // apart after two steps.
  TextDisplay display(label, "물고기", 0.1f);
  // Twice the interval passes in one call, yet only one character is added per call.
  display.OnUpdate(0.2f);
  display.OnUpdate(0.2f);
  EXPECT_EQ(text->text, "물고");
  TextDisplay bare(nullptr, "x", 0.1f);  // without a text mesh it only counts
  bare.OnUpdate(0.2f);
  EXPECT_EQ(bare.shownLength(), 1);
}

TEST(CooltimerClickTest, ButtonStaysOffForAboutTheCoolDownAndIgnoresPressesMeanwhile) {
  test::Harness harness(0.1f);
  eng::GameObject* go = eng::GameObject::CreateUI("button");
  auto* button = go->AddComponent<eng::Button>();
  auto* cool = go->AddComponent<Cooltimer_Click>();
  cool->_coolTime = 1.0f;
  cool->OnPointerDown({});
  // The press loads the full cool-down into the counter, which has run down to 0 when the button
  // is usable again.
  EXPECT_FLOAT_EQ(cool->_clickCoolTime, 1.0f);
  harness.StepFrames(1);
  EXPECT_FALSE(button->interactable());
  cool->OnPointerDown({});  // during the cool-down: nothing
  harness.StepFrames(8);
  EXPECT_FALSE(button->interactable());
  // Nine frames of 0.1 s have passed. Adding up 0.1f is not exact, so the end is awaited within
  // four more frames instead of at a fixed one.
  EXPECT_TRUE(harness.StepUntil([&] { return button->interactable(); }, 4));
  EXPECT_FLOAT_EQ(cool->_clickCoolTime, 0.0f);
}

TEST(TimeScaleTest, SlowsTheGameOnceAfterPointNineSeconds) {
  test::Harness harness(0.1f);
  auto* slow = eng::GameObject::Create("slow")->AddComponent<TimeScale>();
  // Eight frames are 0.8 s, just short of the limit; the two after them make 1.0 s and pass it.
  harness.StepFrames(8);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  harness.StepFrames(2);
  EXPECT_TRUE(slow->m_flagSlow);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.05f);
  // Puts the scale back by hand; the frames that follow show that the component doesn't slow the
  // game a second time.
  eng::Time::SetTimeScale(1.0f);
  harness.StepFrames(3);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST(WaveMovementControllerTest, FollowsTheTargetAcrossButKeepsTheWaterHeight) {
  test::Harness harness;
  eng::GameObject* fish = eng::GameObject::Create("fish");
  fish->transform()->SetPosition({3, -8, 12});
  auto* wave = eng::GameObject::Create("wave")->AddComponent<WaveMovementController>();
  harness.StepFrames(1);
  EXPECT_EQ(wave->transform()->position(), eng::Vector3::zero());  // no target: stays
  wave->_target = fish->transform();
  wave->_offsetXZ = {1, 50, -2};
  wave->_wavePositionY = 0.5f;
  harness.StepFrames(1);
  // x is 3 + 1 and z is 12 - 2, while y is the wave height alone: neither the fish's -8 nor the
  // offset's 50 counts.
  EXPECT_EQ(wave->transform()->position(), (eng::Vector3{4, 0.5f, 10}));
}

TEST(DragSensitivityTest, HalfACentimetreOfTheDisplayInWholePixels) {
  test::Harness harness;
  // The threshold is dpi * 0.5 / 2.54 with the fraction cut off: 320 gives 62.99 and so 62, 96
  // gives 18.9 and so 18, 480 gives 94.5 and so 94.
  for (auto [dpi, pixels] : {std::pair{320.0f, 62}, std::pair{96.0f, 18}, std::pair{480.0f, 94}}) {
    // The density has to be set before the component is added, since the threshold is checked
    // without a frame in between.
    eng::Screen::SetDpi(dpi);
    eng::GameObject* go = eng::GameObject::Create("events");
    auto* events = go->AddComponent<eng::EventSystem>();
    go->AddComponent<DragSensitivity>();
    EXPECT_EQ(events->pixelDragThreshold, pixels) << dpi;
    // The step gives the destruction a frame to go through before the next event system is made.
    eng::Destroy(go);
    harness.StepFrames(1);
  }
  eng::Screen::SetDpi(96.0f);
}

TEST(InputTest, FirstTouchPressReleaseAndPosition) {
  test::Harness harness;
  EXPECT_FALSE(Input::GetPress());
  EXPECT_EQ(Input::GetPosition(), (eng::Vector2{0, 0}));
  // The event is queued and shows in the input state after the next frame step.
  eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(eng::PlatformEvent::Type::PointerDown, {40, 70}));
  harness.StepFrames(1);
  EXPECT_TRUE(Input::GetPress());
  // In the frame the press arrives, GetPress is already true while GetDown is false.
  EXPECT_FALSE(Input::GetDown());
  EXPECT_FALSE(Input::GetUp());
  EXPECT_EQ(Input::GetPosition(), (eng::Vector2{40, 70}));
  eng::Engine::Get().PushEvent(eng::PlatformEvent::Pointer(eng::PlatformEvent::Type::PointerUp, {40, 70}));
  harness.StepFrames(1);
  EXPECT_TRUE(Input::GetUp());
  harness.StepFrames(1);
  // The release is reported for a single frame.
  EXPECT_FALSE(Input::GetUp());
  EXPECT_FALSE(Input::GetPress());
}

TEST(ToggleGraphicHideTest, CheckGraphicFollowsTheValue) {
  test::Harness harness;
  eng::GameObject* go = eng::GameObject::CreateUI("toggle");
  auto* toggle = go->AddComponent<eng::Toggle>();
  eng::GameObject* check = eng::GameObject::CreateUI("check", go->transform());
  toggle->graphic = check->AddComponent<eng::Image>();
  go->AddComponent<ToggleGraphicHide>();
  toggle->SetIsOn(false);
  // The graphic's whole object is switched off, so anything placed under it would disappear as
  // well.
  EXPECT_FALSE(check->activeSelf());
  toggle->SetIsOn(true);
  EXPECT_TRUE(check->activeSelf());
}

TEST(AuroraTest, ScrollsTheTextureDiagonallyBackwardsWhenReversed) {
  test::Harness harness(0.25f);
  eng::GameObject* sky = eng::GameObject::Create("sky");
  auto* renderer = sky->AddComponent<eng::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<eng::Material>());
  auto* aurora = sky->AddComponent<Aurora>();
  harness.StepFrames(4);
  // Four frames of 0.25 s make one second, after which y equals the offset and x is a third of it.
  EXPECT_NEAR(aurora->offset, 0.03f, 1e-6f);
  EXPECT_NEAR(renderer->material()->mainTextureOffset.x, 0.01f, 1e-6f);
  EXPECT_NEAR(renderer->material()->mainTextureOffset.y, 0.03f, 1e-6f);
  aurora->reversed = true;
  harness.StepFrames(4);
  // The offset has gone from 0.03 to below zero, so it is not held at 0 when reversed.
  EXPECT_NEAR(aurora->offset, -0.04f, 1e-6f);
}

TEST(MultiImageButtonTest, EveryChildGraphicTakesTheStateTint) {
  test::Harness harness;
  eng::GameObject* go = eng::GameObject::CreateUI("button");
  auto* frame = go->AddComponent<eng::Image>();
  auto* icon = eng::GameObject::CreateUI("icon", go->transform())->AddComponent<eng::Image>();
  auto* label = eng::GameObject::CreateUI("label", go->transform())->AddComponent<eng::Text>();
  auto* button = go->AddComponent<BF_MultiImageButton>();  // collects the graphics under it once, now
  button->targetGraphic = frame;
  button->colors.disabledColor = {1, 0, 0, 1};
  button->colors.colorMultiplier = 0.5f;
  harness.StepFrames(1);
  eng::Time::SetTimeScale(0);  // the tint fades on real time
  button->SetInteractable(false);
  harness.StepFrames(12);
  for (eng::Graphic* graphic : std::vector<eng::Graphic*>{frame, icon, label}) {
    // The disabled colour (1, 0, 0, 1) times the multiplier 0.5 gives (0.5, 0, 0, 0.5); the alpha
    // is scaled too.
    EXPECT_NEAR(graphic->tint().r, 0.5f, 1e-4f);
    EXPECT_NEAR(graphic->tint().g, 0.0f, 1e-4f);
    EXPECT_NEAR(graphic->tint().a, 0.5f, 1e-4f);
  }
  eng::Time::SetTimeScale(1);
}

TEST(TouchEffectTest, RemovesItsObjectOnceTheParticlesAreGone) {
  test::Harness harness;
  eng::GameObject* go = eng::GameObject::Create("touch");
  auto* particles = go->AddComponent<eng::ParticleSystem>();
  particles->Play();
  particles->Emit(3);
  // The reference turns false once the object is destroyed, where the raw pointer would dangle.
  eng::Ref<eng::GameObject> effect = go;
  go->AddComponent<ZRTouchEffect>();
  harness.StepFrames(2);
  EXPECT_TRUE(effect);
  particles->Stop(true);
  harness.StepFrames(1);
  EXPECT_FALSE(effect);
}

tbl_pool EffectRow() {
  tbl_pool row;
  row.hasValue = true;
  row.index = 1;
  // The category and template name must match what the test spawns and registers, or the pool
  // finds nothing to hand out.
  row.category = "Effect";
  row.path = "Prefabs/Effect/";
  row.template_Name = "DamageText";
  row.parentName = "PoolRoot";
  return row;
}

// A damage number that rises and fades, as the template makes it.
eng::GameObject* MakeDamageText(eng::Transform* parent) {
  eng::GameObject* go = eng::GameObject::CreateUI("DamageText", parent);
  auto* group = go->AddComponent<eng::CanvasGroup>();
  auto* text = go->AddComponent<eng::Text>();
  auto* rise = go->AddComponent<eng::TweenAnimation>();
  rise->endValueV3 = {0, 40, 0};
  rise->duration = 0.5f;
  auto* damage = go->AddComponent<DamageText>();
  damage->_text = text;
  damage->_canvasGroup = group;
  // The callback holds a reference that can turn false instead of a raw pointer, because the tween
  // might finish after the component is gone.
  TweenAnimationExtension::AddOnComplete(*rise, [damage = eng::Ref<DamageText>(damage)] {
    if (damage) damage->OnTweenComplete();
  });
  return go;
}

TEST(DamageTextTest, ShowsTheNumberPlaysAndGoesBackToTheEffectPool) {
  test::Harness harness;
  eng::Templates::Register("DamageText", MakeDamageText);
  TableMap<tbl_pool> rows;
  rows.Add(1, EffectRow());
  BF_PoolManager::Instance().UnloadPool();
  BF_PoolManager::Instance().Init(rows);
  // The tween plays from the spawn on, even though no damage has been set yet.
  auto* damage = BF_PoolManager::Instance().Spawn<DamageText>(BF_PoolManager::Category::Effect, "DamageText", nullptr);
  ASSERT_NE(damage, nullptr);
  harness.StepFrames(40);  // the first play ends and hands it back
  EXPECT_FALSE(damage->gameObject()->activeSelf());

  // The pointer is fetched again because the earlier object went back to the pool, and a spawn
  // need not return the same one.
  damage = BF_PoolManager::Instance().Spawn<DamageText>(BF_PoolManager::Category::Effect, "DamageText", nullptr);
  // Stands for the faded state an earlier play could leave behind; SetDamage has to bring the
  // alpha back to 1.
  damage->_canvasGroup->alpha = 0.2f;
  damage->SetDamage(1234);
  EXPECT_EQ(damage->_text->text, "1234");
  EXPECT_FLOAT_EQ(damage->_canvasGroup->alpha, 1.0f);
  EXPECT_EQ(damage->transform()->localPosition(), eng::Vector3::zero());  // restarted from its start
  // Ten frames end in the middle of the 0.5 s rise, so the object is still out and above its
  // start; thirty more finish it.
  harness.StepFrames(10);
  EXPECT_TRUE(damage->gameObject()->activeSelf());
  EXPECT_GT(damage->transform()->localPosition().y, 0.0f);
  harness.StepFrames(30);
  EXPECT_FALSE(damage->gameObject()->activeSelf());
  // The pool manager outlives this test, so its pools are emptied while the harness still exists.
  BF_PoolManager::Instance().UnloadPool();
}

}  // namespace
