/*
 * Groups the references that PopupItemLayout fills in once, so the popup can change texts, icons
 * and visibility without searching the object tree. The struct has no logic of its own; whole rows
 * and panels are kept as objects to switch on and off, single labels and pictures as components.
 */
#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The drawn item card and secret-reward panel of the common popup.
struct PopupItemWidgets {
  eng::Ref<eng::GameObject> itemRoot;
  eng::Ref<eng::Text> itemTitle;
  eng::Ref<eng::Image> itemImg;
  eng::Ref<eng::GameObject> countRow;
  eng::Ref<eng::Text> countTxt;
  eng::Ref<eng::GameObject> priceRow;
  eng::Ref<eng::Image> priceIcon;
  eng::Ref<eng::Text> priceTxt;
  // Unset if the popup had no OK label when the layout was built.
  eng::Ref<eng::Image> videoIcon;     // on OK
  eng::Ref<eng::GameObject> grownMark;
  eng::Ref<eng::GameObject> expIcon;

  eng::Ref<eng::GameObject> secretRoot;
  eng::Ref<eng::Text> secretValueTxt;
  eng::Ref<eng::Text> secretRewardTxt;
  eng::Ref<eng::Text> secretVideoRewardTxt;
  eng::Ref<eng::Text> secretIncreaseTxt;
  std::array<eng::Ref<eng::Image>, 3> secretIcons;  // value, reward, video reward
  eng::Ref<eng::Button> secretRewardBtn;
  eng::Ref<eng::Text> secretRewardBtnTxt;
  eng::Ref<eng::Image> secretRewardBtnIcon;
  eng::Ref<eng::Button> secretVideoBtn;
};
