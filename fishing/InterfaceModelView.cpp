/*
 * Draws one camera's view into an interface rectangle by re-aiming that camera for a moment. Draw
 * finds the camera, works out how many pixels a world unit takes, sets up an orthographic view of
 * the whole screen and collects the draw list through it. The camera belongs to the scene, so its
 * pose is saved before the change and restored right after collecting, with no way out in between.
 */
#include "fishing/InterfaceModelView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiNode.h"
#include "engine/world/Camera.h"
#include "engine/world/DrawListSubmitter.h"
#include "engine/world/WorldRenderer.h"
#include "fishing/InGameScene.h"

namespace {

// How far in front of the camera the shown point sits, in screen heights: deep enough for a model
// of any size turned about its vertical axis.
constexpr float kDepthInScreenHeights = 10;

// The camera's placement, put back after the draw.
struct CameraPose {
  eng::Vector3 position;
  eng::Quaternion rotation;
  float orthographicSize, nearClipPlane, farClipPlane;
  bool orthographic;
};

CameraPose PoseOf(eng::Camera& camera) {
  return {camera.transform()->position(), camera.transform()->rotation(), camera.orthographicSize,
          camera.nearClipPlane, camera.farClipPlane, camera.orthographic};
}

void Restore(eng::Camera& camera, const CameraPose& pose) {
  camera.transform()->SetPosition(pose.position);
  camera.transform()->SetRotation(pose.rotation);
  camera.orthographicSize = pose.orthographicSize;
  camera.nearClipPlane = pose.nearClipPlane;
  camera.farClipPlane = pose.farClipPlane;
  camera.orthographic = pose.orthographic;
}

}  // namespace

// The camera is searched for by name again as long as the reference is empty, so one that appears
// later is still picked up.
eng::Camera* InterfaceModelView::InterfaceCamera() {
  if (!camera_) {
    if (eng::GameObject* object = eng::GameObject::Find(InGameScene::kUiCamera)) camera_ = object->GetComponent<eng::Camera>();
  }
  return camera_.get();
}

void InterfaceModelView::Draw(eng::UiDrawContext& context, const eng::UiNode& node) {
  eng::Camera* camera = InterfaceCamera();
  if (!camera) return;
  const float width = static_cast<float>(std::max(1, eng::Screen::width()));
  const float height = static_cast<float>(std::max(1, eng::Screen::height()));
  const float canvasScale = node.canvas ? node.canvas->scaleFactor() : 1.0f;
  // The lower bound keeps the divisions below finite when the canvas scale or the unit length is
  // zero.
  const float pixelsPerUnit = std::max(1e-6f, canvasScale * canvasUnitsPerWorldUnit);
  const eng::Vector3 shown = shownPoint.value_or(transform()->position());
  // The rectangle's centre in screen pixels (y up), as the world draw list has them.
  const eng::Vector2 centre = node.layout.rect.center();
  const float centreX = centre.x;
  const float centreY = height - centre.y;
  const float depth = kDepthInScreenHeights * height / pixelsPerUnit;

  const CameraPose saved = PoseOf(*camera);
  camera->orthographic = true;
  // Half the screen height in world units: 1000 pixels at 2 pixels per unit give 250. The depth is
  // then 5000 and the far plane 10000, which puts the shown point midway.
  camera->orthographicSize = height / (2 * pixelsPerUnit);
  camera->nearClipPlane = 0;
  camera->farClipPlane = 2 * depth;
  camera->transform()->SetRotation(eng::Quaternion::identity());
  // The camera moves opposite to the wanted shift. For a centre 100 pixels right of the screen's
  // middle at 2 pixels per unit, it stands 50 units left of the shown point.
  camera->transform()->SetPosition({shown.x - (centreX - width / 2) / pixelsPerUnit,
                                    shown.y - (centreY - height / 2) / pixelsPerUnit, shown.z - depth});
  eng::DrawList list;
  eng::WorldRenderer().AppendCamera(*camera, list);
  Restore(*camera, saved);
  eng::DrawListSubmitter(context.renderer, eng::Graphics::sprites()).Submit(list);
}
