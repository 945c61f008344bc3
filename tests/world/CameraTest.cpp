/*
 * Checks the camera's conversions between world, viewport and screen space, its picking rays, and
 * how cameras are listed and the main one is chosen. The projection tests run over a table of
 * screens, poses and both projection kinds; they place points in camera space, turn them into
 * world space with the camera's pose, and compare the results with geometry worked out
 * independently. Screen size is global state, so tests that depend on it set it before they create
 * the harness and the camera.
 */
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "support/Harness.h"
#include "tests/world/ScreenSize.h"

namespace {

using eng::Camera;
using eng::Quaternion;
using eng::Vector3;

// Compares axis by axis, so a failure names the component that is off. Callers pass a wider eps
// where values are large, such as pixels or a point 40 units away.
void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

// Callers create the harness first. The returned pointer is borrowed: the camera goes away with
// its game object.
Camera* MakeCamera(Vector3 position = {}, Quaternion rotation = {}) {
  auto* go = eng::GameObject::Create("camera");
  go->transform()->SetPosition(position);
  go->transform()->SetRotation(rotation);
  return go->AddComponent<Camera>();
}

struct ProjectionCase {
  // Becomes the suffix of the generated test name, so it must be unique and use only letters,
  // digits and underscores.
  const char* name;
  bool orthographic;
  int width, height;
  Vector3 position;
  Vector3 euler;
};

class CameraProjectionTest : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(CameraProjectionTest, WorldToScreenToWorldAtTheSameDepthRoundTrips) {
  const ProjectionCase& c = GetParam();
  world_test::ScreenSize screen(c.width, c.height);
  test::Harness h;
  Camera* camera = MakeCamera(c.position, Quaternion::Euler(c.euler));
  camera->orthographic = c.orthographic;
  camera->fieldOfView = 45;
  camera->orthographicSize = 6.4f;

  // Offsets are in camera space, with z as the depth. Some lie outside the view: at depth 7 the
  // 450x800 perspective view reaches only about 1.63 to the side, so x = 3 shows that points are
  // not clamped to the screen.
  for (Vector3 offset : {Vector3{0, 0, 10}, Vector3{3, -2, 7}, Vector3{-5, 4, 25}, Vector3{0.5f, 0.25f, 1}}) {
    Vector3 world = c.position + Quaternion::Euler(c.euler) * offset;
    Vector3 screenPoint = camera->WorldToScreenPoint(world);
    // Screen z is the depth along the view axis, not the distance to the camera: {3, -2, 7} gives
    // 7, not about 7.87.
    EXPECT_NEAR(screenPoint.z, offset.z, 1e-3f);
    ExpectNear(camera->ScreenToWorldPoint(screenPoint), world);
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
  }
}

TEST_P(CameraProjectionTest, ViewportCornersAreTheEdgesOfTheView) {
  const ProjectionCase& c = GetParam();
  world_test::ScreenSize screen(c.width, c.height);
  test::Harness h;
  Camera* camera = MakeCamera(c.position, Quaternion::Euler(c.euler));
  camera->orthographic = c.orthographic;
  camera->fieldOfView = 45;
  camera->orthographicSize = 6.4f;

  const float depth = 12;
  // 22.5 is half the field of view set above, so the two must change together. At depth 12 this
  // gives about 4.97, and about 2.80 for half the width at 450x800; orthographic gives 6.4 and 3.6
  // at any depth.
  float halfHeight = c.orthographic ? 6.4f : depth * std::tan(22.5f * Quaternion::kDegToRad);
  float halfWidth = halfHeight * static_cast<float>(c.width) / static_cast<float>(c.height);
  struct Corner {
    Vector3 viewport;
    Vector3 local;
  };
  // Viewport (0, 0) is the bottom left corner and (1, 1) the top right, with y pointing up; the
  // middle lies on the view axis.
  for (const Corner& k : {Corner{{0, 0, depth}, {-halfWidth, -halfHeight, depth}},
                          Corner{{1, 0, depth}, {halfWidth, -halfHeight, depth}},
                          Corner{{1, 1, depth}, {halfWidth, halfHeight, depth}},
                          Corner{{0, 1, depth}, {-halfWidth, halfHeight, depth}},
                          Corner{{0.5f, 0.5f, depth}, {0, 0, depth}}}) {
    Vector3 world = c.position + Quaternion::Euler(c.euler) * k.local;
    ExpectNear(camera->ViewportToWorldPoint(k.viewport), world);
    ExpectNear(camera->WorldToViewportPoint(world), k.viewport);
    Vector3 pixels{k.viewport.x * static_cast<float>(c.width), k.viewport.y * static_cast<float>(c.height), depth};
    // Pixel values run up to 1920, so float error is larger here than in viewport units.
    ExpectNear(camera->WorldToScreenPoint(world), pixels, 2e-2f);
  }
}

TEST_P(CameraProjectionTest, ScreenRayPassesThroughTheUnprojectedPoint) {
  const ProjectionCase& c = GetParam();
  world_test::ScreenSize screen(c.width, c.height);
  test::Harness h;
  Camera* camera = MakeCamera(c.position, Quaternion::Euler(c.euler));
  camera->orthographic = c.orthographic;

  Vector3 pixel{static_cast<float>(c.width) * 0.8f, static_cast<float>(c.height) * 0.3f, 0};
  eng::Ray ray = camera->ScreenPointToRay(pixel);
  // The check below uses a length as the ray parameter, which gives the right point only if the
  // direction is a unit vector.
  EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-4f);
  Vector3 far = camera->ScreenToWorldPoint({pixel.x, pixel.y, 40});
  Vector3 toFar = far - ray.origin;
  // The far point lies on the ray: the remaining offset is along the direction.
  ExpectNear(ray.GetPoint(toFar.magnitude()), far, 1e-2f);
  // The ray starts on the near clip plane under the pixel, not at the camera's position.
  ExpectNear(camera->WorldToCameraSpace(ray.origin), camera->WorldToCameraSpace(camera->ScreenToWorldPoint({pixel.x, pixel.y, camera->nearClipPlane})));
}

// Both screens are 9:16, so the cases differ in pixel scale, pose and projection but not in
// aspect.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraProjectionTest,
    ::testing::Values(ProjectionCase{"PerspectivePhone", false, 450, 800, {0, 1, -10}, {0, 0, 0}},
                      ProjectionCase{"PerspectiveTallTurned", false, 1080, 1920, {2, -3, 5}, {15, -30, 5}},
                      ProjectionCase{"OrthographicPhone", true, 450, 800, {0, 0, -10}, {0, 0, 0}},
                      ProjectionCase{"OrthographicTallTurned", true, 1080, 1920, {-1, 2, 0}, {-10, 45, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Screen y grows upwards: y = -2 lies 2 * 40 pixels below the centre, at 400 - 80 = 320.
TEST(Camera, PerspectiveProjectionMatchesHandComputedPixels) {
  world_test::ScreenSize screen(800, 800);
  test::Harness h;
  Camera* camera = MakeCamera();
  camera->fieldOfView = 90;  // half height equals depth
  // At depth 10 the view spans x -10..10 over 800 pixels: x = 1 lands 40 pixels right of centre.
  ExpectNear(camera->WorldToScreenPoint({1, -2, 10}), {440, 320, 10});
  EXPECT_NEAR(camera->PixelsPerUnitAt(10), 40.0f, 1e-3f);
}

TEST(Camera, AspectFollowsTheScreenUntilSet) {
  world_test::ScreenSize screen(450, 800);
  test::Harness h;
  Camera* camera = MakeCamera();
  EXPECT_FLOAT_EQ(camera->aspect(), 450.0f / 800.0f);
  // The camera already exists, so this shows that the aspect follows later size changes rather
  // than being fixed at creation.
  eng::Screen::SetSize(800, 400);
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
  camera->SetAspect(1.5f);
  EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

// A camera given to SetMain wins even without the tag, but only while its object is active. After
// that the search falls back to tagged cameras: the first is still disabled, so the second is
// found, and once that is destroyed nothing is left.
TEST(Camera, MainIsTheSetCameraOrElseTheFirstEnabledTaggedOne) {
  test::Harness h;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera();
  Camera* first = MakeCamera();
  Camera* second = MakeCamera();
  first->gameObject()->tag = second->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  Camera::SetMain(untagged);
  EXPECT_EQ(Camera::main(), untagged);
  untagged->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  eng::DestroyImmediate(second->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  // SetMain is static and not tied to this test's objects, so the choice is cleared before they
  // go.
  Camera::SetMain(nullptr);
}

// Creation order differs from depth order on purpose: the camera made third has depth -1 and must
// come first, while the one at 10 comes last.
TEST(Camera, AllCamerasAreEnabledOnesInDepthOrder) {
  test::Harness h;
  Camera* world = MakeCamera();
  Camera* ui = MakeCamera();
  Camera* back = MakeCamera();
  Camera* off = MakeCamera();
  ui->depth = 10;
  back->depth = -1;
  off->SetEnabled(false);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, world, ui}));
}

}  // namespace
