/*
 * Tests the components that fit backdrops, panels and canvases to the window, and those that move
 * the camera or cover it with a water splash. Each test builds its objects by hand, lets frames
 * run or calls the component directly, and compares the result with values worked out on the spot.
 * Window size and fog are global, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/world/Camera.h"
#include "engine/world/Layers.h"
#include "engine/world/RenderSettings.h"
#include "frame/camera/AutoFitCameraSize.h"
#include "frame/camera/BF_Camera.h"
#include "frame/camera/CameraLookAt.h"
#include "frame/camera/CanvasSafeArea.h"
#include "frame/camera/PlatformCanvasScaler.h"
#include "frame/camera/PlatformRectTransform.h"
#include "frame/camera/WaterSplashOnCamera.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

class CameraFittingTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT has ended the test early, so a failure does not pass its window size
  // or fog on to the next test.
  void TearDown() override {
    eng::Screen::SetSize(450, 800);
    eng::RenderSettings::fog = false;
  }
  // Each call creates another camera and makes it the main one. It stays at its default position,
  // and the tests' distances are counted from there along z.
  eng::Camera* MainCamera() {
    auto* camera = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    eng::Camera::SetMain(camera);
    return camera;
  }

  test::Harness harness_;
};

struct WindowCase {
  int width;
  int height;
};

// The visible height at distance d is 2 * d * tan(half the field of view), so 20 units away at 60
// degrees it is about 23.09. The width follows from the window: at 450x800 it is 23.09 * 0.5625,
// about 12.99.
TEST_F(CameraFittingTest, BackdropFillsTheCameraViewInEveryWindowShape) {
  for (WindowCase window : {WindowCase{450, 800}, WindowCase{720, 1280}, WindowCase{1280, 720}}) {
    eng::Screen::SetSize(window.width, window.height);
    eng::Camera* camera = MainCamera();
    camera->fieldOfView = 60.0f;
    eng::GameObject* backdrop = eng::GameObject::Create("backdrop");
    backdrop->transform()->SetPosition({0, 0, 20});
    backdrop->AddComponent<AutoFitCameraSize>()->_target = camera;
    harness_.StepFrames(1);
    const float height = 2.0f * 20.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    eng::Vector3 scale = backdrop->transform()->localScale();
    EXPECT_NEAR(scale.y, height, 1e-3f) << window.width << "x" << window.height;
    EXPECT_NEAR(scale.x / scale.y, float(window.width) / float(window.height), 1e-4f);
    // The backdrop's corners land on the window's corners.
    eng::Vector3 corner = camera->WorldToScreenPoint({scale.x / 2, scale.y / 2, 20});
    // The projected point is the top right corner, so screen coordinates grow from the lower left.
    // Half a pixel is allowed for rounding.
    EXPECT_NEAR(corner.x, float(window.width), 0.5f);
    EXPECT_NEAR(corner.y, float(window.height), 0.5f);
    // Camera and backdrop are removed before the next window size, and the extra frame lets the
    // destruction take effect.
    eng::Destroy(camera->gameObject());
    eng::Destroy(backdrop);
    harness_.StepFrames(1);
  }
}

// Moving the camera back to z = -10 doubles the distance from 10 to 20 and with it the height.
// This holds only if the fit is worked out again as frames run, not once at the start.
TEST_F(CameraFittingTest, BackdropFollowsTheCameraAsItMoves) {
  eng::Camera* camera = MainCamera();
  eng::GameObject* backdrop = eng::GameObject::Create("backdrop");
  backdrop->transform()->SetPosition({0, 0, 10});
  backdrop->AddComponent<AutoFitCameraSize>()->_target = camera;
  harness_.StepFrames(1);
  const float near = backdrop->transform()->localScale().y;
  camera->transform()->SetPosition({0, 0, -10});
  harness_.StepFrames(1);
  EXPECT_NEAR(backdrop->transform()->localScale().y, 2 * near, 1e-3f);
}

TEST_F(CameraFittingTest, SafeAreaIsTheWholeScreen) {
  for (WindowCase window : {WindowCase{1080, 1920}, WindowCase{450, 800}, WindowCase{1280, 720}}) {
    eng::Screen::SetSize(window.width, window.height);
    eng::GameObject* panel = eng::GameObject::CreateUI("panel");
    // Moved off zero first, so that the check proves Reset writes the anchors.
    panel->rectTransform()->anchorMin = {0.3f, 0.3f};
    panel->AddComponent<CanvasSafeArea>()->Reset();
    EXPECT_EQ(panel->rectTransform()->anchorMin, (eng::Vector2{0, 0}));
    EXPECT_EQ(panel->rectTransform()->anchorMax, (eng::Vector2{1, 1}));
  }
}

// The anchors are pixel rows divided by the screen height: the area runs from 102 to 2304 of 2436,
// leaving 102 pixels at the bottom and 132 at the top. The full width stays in use.
TEST_F(CameraFittingTest, NotchedPhoneAreaLeavesTheBandsTopAndBottom) {
  eng::Screen::SetSize(1125, 2436);
  eng::GameObject* panel = eng::GameObject::CreateUI("panel");
  auto* area = panel->AddComponent<CanvasSafeArea>();
  area->Reset();
  area->TryiPhoneXSafeArea();
  EXPECT_NEAR(panel->rectTransform()->anchorMin.y, 102.0f / 2436.0f, 1e-6f);
  EXPECT_NEAR(panel->rectTransform()->anchorMax.y, 2304.0f / 2436.0f, 1e-6f);
  EXPECT_FLOAT_EQ(panel->rectTransform()->anchorMax.x, 1.0f);
}

TEST_F(CameraFittingTest, PlatformSettingsApplyOnlyToTheirKindOfObject) {
  eng::GameObject* canvas = eng::GameObject::CreateUI("canvas");
  // The scaler has to be on the canvas before the platform component is added, because the default
  // setting is applied as that component wakes.
  auto* scaler = canvas->AddComponent<eng::CanvasScaler>();
  auto* platform = canvas->AddComponent<PlatformCanvasScaler>();  // woke with the default setting
  EXPECT_EQ(scaler->referenceResolution, (eng::Vector2{720, 1280}));
  platform->_iPhoneScaler = {750, 1334, eng::CanvasScaler::ScreenMatchMode::Expand};
  platform->SetIPhoneScaler();
  EXPECT_EQ(scaler->referenceResolution, (eng::Vector2{750, 1334}));
  EXPECT_EQ(scaler->screenMatchMode, eng::CanvasScaler::ScreenMatchMode::Expand);
  eng::GameObject::Create("plain")->AddComponent<PlatformCanvasScaler>()->SetGameroomScaler();  // no scaler: nothing

  auto* sized = eng::GameObject::CreateUI("button")->AddComponent<PlatformRectTransform>();
  sized->_gameRoom.Size = {300, 90};
  sized->SetGameroom();
  EXPECT_EQ(sized->gameObject()->rectTransform()->sizeDelta, (eng::Vector2{300, 90}));
  eng::GameObject* world = eng::GameObject::Create("world");
  // An object made without UI has no rectangle to size, so the call must leave it as it was.
  world->AddComponent<PlatformRectTransform>()->SetGameroom();
  EXPECT_EQ(world->transform()->localScale(), eng::Vector3::one());
}

// The angle is the total game time multiplied by 5, in radians, not a sum of frame steps, so it
// cannot drift. The path is a circle of radius 10 in x and y, with z fixed at -10; one turn takes
// about 1.26 s.
TEST_F(CameraFittingTest, LookAtCirclesOnGameTimeFacingTheTarget) {
  auto* circling = eng::GameObject::Create("cam")->AddComponent<CameraLookAt>();
  circling->target = eng::GameObject::Create("target");
  harness_.StepFrames(6);
  const float angle = eng::Time::time() * 5.0f;
  eng::Vector3 p = circling->transform()->position();
  EXPECT_NEAR(p.x, 10 * std::cos(angle), 1e-3f);
  EXPECT_NEAR(p.y, 10 * std::sin(angle), 1e-3f);
  EXPECT_FLOAT_EQ(p.z, -10.0f);
  eng::Vector3 toTarget = (eng::Vector3::zero() - p).normalized();
  // For two unit vectors a dot product of 1 means the same direction.
  EXPECT_NEAR(eng::Vector3::Dot(circling->transform()->forward(), toTarget), 1.0f, 1e-4f);
}

TEST_F(CameraFittingTest, FollowPointMovesOnlyOutsideItsDeadZone) {
  auto* director = eng::GameObject::Create("director")->AddComponent<BF_Camera>();
  director->SetFlag();
  EXPECT_EQ(director->_flagObject->name(), "CAM_FLAG");
  EXPECT_EQ(director->_flagObject->transform()->position(), (eng::Vector3{0, -6, 30}));
  harness_.StepFrames(1);
  // This target is 0.9 away in x and 2.9 in z from the follow point, and the point stays put. The
  // next one is exactly 1.0 away in x and moves it, so the limit itself already counts as outside.
  director->SetCamLookAt(false, {0.9f, 5.0f, 32.9f}, 2.0f);
  EXPECT_EQ(director->_flagObject->transform()->position(), (eng::Vector3{0, -6, 30}));
  director->SetCamLookAt(false, {1.0f, 5.0f, 30.0f}, 2.0f);
  eng::Vector3 moved = director->_flagObject->transform()->position();
  EXPECT_GT(moved.x, 0.0f);
  EXPECT_FLOAT_EQ(moved.y, -6.0f);  // the fish's height is dropped
  // Turning about the vertical axis only.
  eng::Quaternion q = director->transform()->rotation();
  EXPECT_FLOAT_EQ(q.x, 0.0f);
  EXPECT_FLOAT_EQ(q.z, 0.0f);
  // With true the camera aims straight at the fish, height included, whereas false keeps it level.
  // The director stands at the origin, so the fish's position is also the direction to it.
  director->SetCamLookAt(true, {0, 10, 30}, 2.0f);
  eng::Vector3 toFish = eng::Vector3{0, 10, 30}.normalized();
  EXPECT_NEAR(eng::Vector3::Dot(director->transform()->forward(), toFish), 1.0f, 1e-4f);
  director->DestroyFlag();
  harness_.StepFrames(1);
  EXPECT_FALSE(director->_flagObject);
}

// The second play request comes at 1.5 s. The final check is at 0.5 + 1.0 + 3.6 = 5.1 s after the
// first start but only 3.6 s after the second, so a finished splash proves that the repeat did not
// extend the five seconds.
TEST_F(CameraFittingTest, SplashFilmsTheCameraForFiveSecondsAndRestoresFog) {
  eng::Camera* camera = MainCamera();
  // Switched on first, so that the final check can tell a restored value from fog that was simply
  // left off.
  eng::RenderSettings::fog = true;
  auto* splash = eng::GameObject::Create("splash")->AddComponent<WaterSplashOnCamera>();
  auto* director = eng::GameObject::Create("director")->AddComponent<BF_Camera>();
  director->waterDropEffect = splash;
  director->PlayWaterDropEffect();
  ASSERT_TRUE(splash->isActive());
  EXPECT_FALSE(eng::RenderSettings::fog);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
  ASSERT_TRUE(camera->targetTexture);
  EXPECT_EQ(camera->targetTexture->width, 720);  // a 9:16 window renders at the default resolution
  EXPECT_EQ(camera->targetTexture->height, 1280);
  eng::GameObject* panel = splash->panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "WaterSplashPanel");
  // One unit of the panel stands for one pixel of the texture, so its scale equals the render
  // size.
  EXPECT_EQ(panel->transform()->localScale(), (eng::Vector3{720, 1280, 1}));
  EXPECT_EQ(eng::Layers::LayerToName(panel->layer), "WaterSplash");
  auto material = panel->GetComponent<eng::MeshRenderer>()->sharedMaterial();
  EXPECT_EQ(material->shaderName(), "Custom/waterscreen1");
  EXPECT_EQ(material->GetTexture("_Water"), "Prefabs/Object/WaterSplashOnCamera/waterSplashEffect");

  harness_.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(splash->splashTimer(), 0.0f);  // the film waits 0.7 s before it runs
  harness_.StepSeconds(1.0f);
  EXPECT_GT(material->GetFloat("_Timer"), 0.0f);
  director->PlayWaterDropEffect();  // already active: ignored, the first end still holds
  harness_.StepSeconds(3.6f);
  EXPECT_FALSE(splash->isActive());
  // The end undoes the set-up: texture, panel and timer are all cleared, so the camera draws to
  // the window again.
  EXPECT_FALSE(camera->targetTexture);
  EXPECT_TRUE(eng::RenderSettings::fog);
  EXPECT_EQ(splash->panel(), nullptr);
  EXPECT_FLOAT_EQ(splash->splashTimer(), 0.0f);
}

// 1080x2340 is taller than 9:16, so the texture takes the screen's own size and not 720x1280.
// DestroySplash called by hand ends the effect at once, without waiting for its time to run out.
TEST_F(CameraFittingTest, SplashOnATallScreenRendersAtTheScreenSize) {
  eng::Screen::SetSize(1080, 2340);
  eng::Camera* camera = MainCamera();
  auto* splash = eng::GameObject::Create("splash")->AddComponent<WaterSplashOnCamera>();
  splash->ActiveSplash();
  EXPECT_EQ(camera->targetTexture->width, 1080);
  EXPECT_EQ(camera->targetTexture->height, 2340);
  splash->DestroySplash();
  EXPECT_FALSE(camera->targetTexture);
}

}  // namespace
