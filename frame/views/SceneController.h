#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "frame/navigation/UriParameters.h"

namespace BaseFrame {

// The root controller of a scene: the navigator opens it with a URI and initialises it after the
// load, and finalises it when the scene's history entry is popped.
class SceneController : public eng::Behaviour {
 public:
  static constexpr const char* kBootstrapScene = "Bootstrap";

  virtual void OpenUri(const std::string& /*uri*/, const UriParameters& /*parameters*/) {}
  // The first controller to initialise loads the bootstrap scene additively; derived controllers
  // call this first.
  virtual void Initialize();
  virtual void Finalized() {}
  virtual void FinishScene() {}

  // The bootstrap scene has been asked for in this run of the engine.
  static bool IsLoadedBootstrap() { return static_cast<bool>(_loadedBootstrapIn); }

 private:
  // The persistent scene of the engine run that loaded the bootstrap; reads as null in a new run.
  static inline eng::Ref<eng::Scene> _loadedBootstrapIn;
};

}  // namespace BaseFrame
