#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/TutorialCharacterWidgets.h"

// The drawn parts of the common popup that its modes fill, shown and hidden.
struct PopupUiWidgets {
  eng::Ref<eng::GameObject> noticeParent;  // moves to the mode's notice position
  eng::Ref<eng::Text> noticeTxt;
  eng::Ref<eng::Text> noticeAdBuffTxt;
  eng::Ref<eng::GameObject> rewardRoot;
  eng::Ref<eng::Image> rewardItemImg;
  eng::Ref<eng::Text> rewardItemTxt;
  eng::Ref<eng::Text> rewardExpTxt;
  eng::Ref<eng::Text> npcInfoTxt;
  eng::Ref<eng::GameObject> npcRoot;
  eng::Ref<eng::GameObject> npcLevelUpRoot;
  eng::Ref<eng::GameObject> btnGroupRoot;
  eng::Ref<eng::Text> btnGroupOkTxt;
  eng::Ref<eng::Text> btnGroupCancelTxt;
  eng::Ref<eng::GameObject> moreGameRootBtn;
  eng::Ref<eng::Text> moreGameTxt;
  eng::Ref<eng::Text> baseTouchText;
  eng::Ref<eng::GameObject> velmoraCsRoot;  // the customer-service question's help-desk button
  eng::Ref<eng::Text> velmoraMoveTxt;
  TutorialCharacterWidgets npc;
  eng::Ref<eng::GameObject> multiStartBtn;  // the multiplayer information's way to the match lobby
};
