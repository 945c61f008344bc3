#pragma once
#include "frame/views/SceneController.h"

// The root controller of the match scene "ZR_04_Multi": when the scene starts it shows its page.
class MultiSceneController : public BaseFrame::SceneController {
 public:
  static constexpr const char* kSceneName = "ZR_04_Multi";

 protected:
  void Start() override;
};
