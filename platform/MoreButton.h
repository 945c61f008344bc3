#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "platform/MOREBUTTON_TYPE.h"

namespace eng {
class Image;
}

// One button of the more-games screen: an app's icon in its frame (GAME), or the "more" or "start"
// button.
class MoreButton : public eng::Behaviour {
 public:
  void OnClick();

  MOREBUTTON_TYPE _type = MOREBUTTON_TYPE::GAME;
  std::string packageInfo;
  eng::Image* _imgShadow = nullptr;
  eng::Image* _imgIcon = nullptr;
  eng::Image* _imgGotIt = nullptr;
  eng::Image* _imgInstall = nullptr;
};
