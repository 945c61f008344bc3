/*
 * Converts points between world, camera, viewport and window space, and keeps a registry of
 * cameras. Projection takes a world point into camera space, divides by the view's half extent at
 * that depth, then scales by the window size. The inverse functions run these steps backwards
 * through the same HalfExtentAt, so the two directions agree. Awake and OnDestroy maintain the
 * registry that main() and allCameras() search, and its order decides ties.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/world/Layers.h"

namespace eng {

namespace {

std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// Keeps projection finite for a point in the camera's own plane.
float NonZero(float z) {
  constexpr float kEpsilon = 1e-6f;
  if (std::fabs(z) >= kEpsilon) return z;
  return z < 0 ? -kEpsilon : kEpsilon;
}

}  // namespace

void Camera::Awake() { Registry().push_back(this); }

void Camera::OnDestroy() { std::erase(Registry(), this); }

// At least 1, so the divisions by width and height here stay finite when the screen reports zero.
int Camera::pixelWidth() const { return std::max(1, Screen::width()); }

int Camera::pixelHeight() const { return std::max(1, Screen::height()); }

float Camera::aspect() const {
  if (aspect_ > 0.0f) return aspect_;
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::TanHalfFov() const {
  // Kept below 180 degrees, where the tangent of the half angle blows up, and above zero, where
  // the extent would vanish and projection would divide by it.
  float degrees = std::clamp(fieldOfView, 1e-3f, 179.0f);
  return std::tan(degrees * 0.5f * Quaternion::kDegToRad);
}

Vector2 Camera::HalfExtentAt(float viewDepth) const {
  // Perspective extent grows with depth: at 60 degrees and depth 10 it is 10 * tan(30) = 5.77
  // units. Orthographic extent ignores depth.
  float halfHeight = orthographic ? orthographicSize : viewDepth * TanHalfFov();
  return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToCameraSpace(Vector3 world) const {
  return transform()->rotation().Inverse() * (world - transform()->position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 local = WorldToCameraSpace(world);
  // Behind a perspective camera the half extent is negative, which mirrors x and y, so callers
  // must check the returned z before using the point.
  Vector2 half = HalfExtentAt(orthographic ? local.z : NonZero(local.z));
  return {0.5f + local.x / (2.0f * half.x), 0.5f + local.y / (2.0f * half.y), local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector2 half = HalfExtentAt(viewport.z);
  Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                               screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  // The viewport's own z is ignored: rays start on the near plane.
  Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // Orthographic rays are all parallel to forward; perspective rays fan out from the camera's
  // position.
  if (orthographic) return {onNear, transform()->rotation() * Vector3::forward()};
  Vector3 direction = (onNear - transform()->position()).normalized();
  return {onNear, direction};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay({screen.x / static_cast<float>(pixelWidth()),
                             screen.y / static_cast<float>(pixelHeight()), 0.0f});
}

float Camera::PixelsPerUnitAt(float viewDepth) const {
  float halfHeight = HalfExtentAt(std::max(viewDepth, 1e-6f)).y;
  // With orthographicSize 5 and a window 1080 pixels high, this gives 1080 / 10 = 108 pixels per
  // unit.
  return static_cast<float>(pixelHeight()) / (2.0f * halfHeight);
}

bool Camera::Draws(int layer) const { return (cullingMask & Layers::MaskOf(layer)) != 0; }

Camera* Camera::main() {
  // A chosen camera that is disabled is passed over, not forgotten: it takes over again once
  // enabled.
  if (Camera* chosen = mainOverride_.get(); chosen && chosen->isActiveAndEnabled()) return chosen;
  for (Camera* camera : Registry())
    if (camera->gameObject()->CompareTag("MainCamera") && camera->isActiveAndEnabled()) return camera;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : Registry())
    if (camera->isActiveAndEnabled()) cameras.push_back(camera);
  // A stable sort keeps registry order among cameras of equal depth.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

}  // namespace eng
