#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "frame/navigation/FlowNavigationUiEntity.h"
#include "frame/navigation/PathType.h"
#include "frame/views/SceneController.h"
#include "frame/navigation/UriParameters.h"

namespace BaseFrame {

// One entry of the navigator's history: a screen or a loaded scene.
struct PathDescription {
  bool isSingle = false;  // the scene was loaded singly; false for screens
  std::string name;
  PathType type = PathType::Ui;
  std::string uri;
  UriParameters uriParams;
  eng::Ref<FlowNavigationUiEntity> uiEntity;       // Ui entries
  eng::Ref<SceneController> sceneController;       // Scene entries, once loaded
};

}  // namespace BaseFrame
