#pragma once
#include "engine/core/GameObject.h"
#include "frame/views/ViewController.h"

// A phase view's objects are active only while the view is shown: the interface walk for the finger
// then passes over the cards of the other phases (most of the page) at no cost. The view's own
// object stays active, so that it can be shown again. Views keep their objects under one content
// object, so the objects' own shown flags are left as the fight set them.
struct ViewChildren {
  static void SetActive(BaseFrame::ViewController& view, bool active) {
    for (eng::Transform* child : view.gameObject()->transform()->children()) child->gameObject()->SetActive(active);
  }
};
