/*
 * Shows a timed water film by sending the main camera's image into a texture and drawing that
 * texture on a quad. ActiveSplash saves the fog setting, builds the quad and schedules
 * DestroySplash, while Update advances the shader's timer in between. The active flag guards all
 * three, so starting twice or stopping twice has no effect.
 */
#include "frame/camera/WaterSplashOnCamera.h"

#include <algorithm>

#include "data/define/Define.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/world/Camera.h"
#include "engine/world/Layers.h"
#include "engine/world/RenderSettings.h"
#include "engine/world/RenderTexture.h"
#include "frame/app/BF_App.h"

namespace BaseFrame {

void WaterSplashOnCamera::ActiveSplash() {
  // A call during a splash must stop here, or it would save the fog as off and DestroySplash would
  // not turn it on again.
  if (_isActive) return;
  _isFogActive = eng::RenderSettings::fog;
  eng::RenderSettings::fog = false;
  CreateSplash();
  _isActive = true;
  Invoke([this] { DestroySplash(); }, duringTime);
}

void WaterSplashOnCamera::DestroySplash() {
  if (!_isActive) return;
  _isActive = false;
  // The camera has to let go of the texture, or it would go on drawing there instead of on the
  // screen.
  if (eng::Camera* camera = eng::Camera::main()) camera->targetTexture.reset();
  _splashTimer = 0;
  if (eng::GameObject* panel = _panel.get()) eng::DestroyImmediate(panel);
  _panel.reset();
  _renderer.reset();
  _material.reset();
  // Fog comes back only if it was on when the splash began.
  if (_isFogActive) eng::RenderSettings::fog = true;
}

void WaterSplashOnCamera::Update() {
  if (!_isActive) return;
  _waitTimer += eng::Time::deltaTime();
  if (_waitTimer < kWaitBeforeFlow) return;
  // The shader's timer runs at a tenth of real time: after the 0.7 second wait, a first splash of
  // five seconds takes it to about 0.43.
  _splashTimer += eng::Time::deltaTime() / 10.0f;
  if (_material) _material->SetFloat("_Timer", _splashTimer);
}

eng::Vector2 WaterSplashOnCamera::RenderSize() {
  // Taller screens keep their own size, so the film is never an empty texture.
  if (BF_App::IsBigScreenHeight()) return {float(eng::Screen::width()), float(eng::Screen::height())};
  return {Define::DEFAULT_RESOLUTION_WIDTH, Define::DEFAULT_RESOLUTION_HEIGHT};
}

void WaterSplashOnCamera::CreateSplash() {
  eng::Camera* camera = eng::Camera::main();
  // Without a main camera there is no panel or material, which is why Update and DestroySplash
  // check for them.
  if (!camera) return;
  camera->fieldOfView = cameraFov;
  const eng::Vector2 size = RenderSize();
  auto texture = std::make_shared<eng::RenderTexture>();
  texture->name = kPanelName;
  texture->width = int(size.x);
  texture->height = int(size.y);
  camera->targetTexture = texture;

  eng::GameObject* panel = eng::GameObject::Create(kPanelName, transform());
  // A negative result from the registration falls back to layer 0.
  panel->layer = std::max(0, eng::Layers::Register(layerName));
  panel->transform()->SetLocalPosition(eng::Vector3::zero());
  // The mesh is one unit square, so this scale makes the quad one unit per texture pixel and keeps
  // the image's proportions.
  panel->transform()->SetLocalScale({size.x, size.y, 1.0f});
  auto* renderer = panel->AddComponent<eng::MeshRenderer>();
  renderer->mesh = SplashMesh();
  _material = std::make_shared<eng::Material>();
  _material->name = pathSplashMat;
  _material->SetShader(pathSplashShader);
  // The material is given the texture by name, so this must be the name set on the render texture
  // above.
  _material->SetTexture(eng::Material::kMainTexture, texture->name);
  _material->SetTexture("_Water", pathSplashTexture);
  renderer->SetSharedMaterial(_material);
  _panel = panel;
  _renderer = renderer;
}

std::shared_ptr<eng::Mesh> WaterSplashOnCamera::SplashMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->vertices = {{0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}};
  mesh->uv = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
  // Two triangles share the diagonal between corners 1 and 2, both wound the same way so that they
  // face the same side.
  mesh->triangles = {0, 1, 2, 2, 1, 3};
  return mesh;
}

}  // namespace BaseFrame
