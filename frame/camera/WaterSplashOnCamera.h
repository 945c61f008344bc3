#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshRenderer.h"
#include "frame/util/ComponentSingleton.h"

namespace BaseFrame {

// A water film over the camera image: the main camera draws into a texture that a quad on the
// "WaterSplash" layer shows through the water shader, for five seconds per splash.
class WaterSplashOnCamera : public ComponentSingleton<WaterSplashOnCamera> {
 public:
  static constexpr const char* kPanelName = "WaterSplashPanel";
  std::string layerName = "WaterSplash";
  std::string pathSplashTexture = "Prefabs/Object/WaterSplashOnCamera/waterSplashEffect";
  std::string pathSplashMat = "Prefabs/Object/WaterSplashOnCamera/waterSplashMat";
  std::string pathSplashShader = "Custom/waterscreen1";
  static constexpr float duringTime = 5.0f;  // seconds a splash lasts
  static constexpr float cameraFov = 45.0f;  // degrees
  static constexpr float kWaitBeforeFlow = 0.7f;  // seconds before the film starts to run

  void ActiveSplash();
  void DestroySplash();

  bool isActive() const { return _isActive; }
  eng::GameObject* panel() const { return _panel.get(); }
  float splashTimer() const { return _splashTimer; }

  // The quad the film is drawn on, one unit square facing the camera.
  static std::shared_ptr<eng::Mesh> SplashMesh();

 protected:
  void Update() override;

 private:
  void CreateSplash();
  static eng::Vector2 RenderSize();

  eng::Ref<eng::GameObject> _panel;
  eng::Ref<eng::MeshRenderer> _renderer;
  std::shared_ptr<eng::Material> _material;
  float _splashTimer = 0;
  float _waitTimer = 0;  // never reset: later splashes run at once
  bool _isActive = false;
  bool _isFogActive = false;
};

}  // namespace BaseFrame
