#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/world/Ray.h"
#include "engine/world/RenderTexture.h"

namespace eng {

// Looks along its transform's forward (+z) with +y up, and maps world points to the window.
// Viewport coordinates run 0..1 from the bottom left; screen coordinates are window pixels with
// the origin at the bottom left. The z of a projected point is its depth in front of the camera.
class Camera : public Behaviour {
 public:
  enum class ClearFlags { SolidColor, Depth, Nothing };

  bool orthographic = false;
  float fieldOfView = 60.0f;       // vertical, degrees (perspective)
  float orthographicSize = 5.0f;   // half the view height, world units (orthographic)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;              // cameras draw in increasing depth
  std::uint32_t cullingMask = ~0u;  // layers this camera draws (see Layers::MaskOf)
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor = Color::black();
  std::shared_ptr<RenderTexture> targetTexture;  // none: draws to the window

  // Width over height: the screen's unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // (x, y) on the viewport or screen, z the distance in front of the camera.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  // Point in the camera's own frame (x right, y up, z forward).
  Vector3 WorldToCameraSpace(Vector3 world) const;
  // Window pixels covered by one world unit at `viewDepth` in front of the camera.
  float PixelsPerUnitAt(float viewDepth) const;
  bool Draws(int layer) const;

  // The camera set with SetMain while it is enabled, else the first enabled camera tagged main.
  static Camera* main();
  static void SetMain(Camera* camera) { mainOverride_ = camera; }
  // Enabled cameras on active objects, in drawing order (depth, then creation).
  static std::vector<Camera*> allCameras();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float TanHalfFov() const;
  Vector2 HalfExtentAt(float viewDepth) const;

  float aspect_ = 0.0f;
  static inline Ref<Camera> mainOverride_;
};

}  // namespace eng
