/*
 * Turns a navigation URI into an open page: the URI itself is the name under which the page is
 * pushed on the page layer.
 */
#include "collection/tank/AquaSceneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/navigation/FlowNavigationConfiguration.h"
#include "frame/navigation/FlowNavigationHelper.h"

void AquaSceneController::OpenUri(const std::string& uri, const BaseFrame::UriParameters& parameters) {
  SceneController::OpenUri(uri, parameters);
  BaseFrame::FlowNavigationConfiguration configuration =
      BaseFrame::FlowNavigationConfiguration::Builder().SetName(uri).SetLayer(BaseFrame::UiLayer::Page).Build();
  eng::Transform* page = BaseFrame::FlowNavigationHelper::Navigator().PushUi(configuration);
  vc = page->gameObject()->GetComponent<BaseFrame::ViewController>();
  // A page without a ViewController stays pushed, but this call does not show it.
  if (vc) vc->Show();
}
