/*
 * Holds the references through which the popup reaches the character's widgets; they are unset
 * until TutorialCharacterLayout::Build has run.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The common popup's talking character and the cards it presents, filled by the popup's layout.
struct TutorialCharacterWidgets {
  eng::Ref<eng::Image> npcImg;
  eng::Ref<eng::Text> npcTouchTxt;
  // These two sit on the level-up card, whose root is kept in the popup's own widgets and not
  // here.
  eng::Ref<eng::Button> npcCoinRewardBtn, npcCoinAdsBtn;
  eng::Ref<eng::Text> npcCoinRewardCoinTxt;
  eng::Ref<eng::GameObject> npcBookRewardRoot;
  eng::Ref<eng::Text> npcBookRewardCoinTxt;
  eng::Ref<eng::GameObject> npcTutorialEndRoot;
  eng::Ref<eng::Button> npcTutorialEndBtn;
  eng::Ref<eng::GameObject> npcHookAdsRoot;
  eng::Ref<eng::Button> npcHookShopBtn, npcHookAdsBtn;
  eng::Ref<eng::Text> npcHookAdsTimeTxt;
  eng::Ref<eng::GameObject> npcSmeltingTutorialRoot;
  eng::Ref<eng::Button> npcSmeltingTutorialBtn;
};
