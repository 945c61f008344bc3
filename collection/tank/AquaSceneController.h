#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "frame/views/SceneController.h"
#include "frame/views/ViewController.h"

// The root controller of the aquarium scene: opens the page the navigation URI names
// ("Aqua_Ui") on the page layer and shows it.
class AquaSceneController : public BaseFrame::SceneController {
 public:
  void OpenUri(const std::string& uri, const BaseFrame::UriParameters& parameters) override;

  eng::Ref<BaseFrame::ViewController> vc;  // the page it opened
};
