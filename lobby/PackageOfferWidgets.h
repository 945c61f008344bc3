#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LevelUpPackageReward.h"

// The lobby's three package panels (hook packs, level-up packages, start pack), set by the page
// layout. A reward button has its text as child 0, a not-yet mark as child 1 and a done mark as child 2.
struct PackageOfferWidgets {
  static constexpr int kPacks = 3;

  // Hook packs.
  eng::Ref<eng::GameObject> m_pPackagePopup;
  std::array<eng::Ref<eng::GameObject>, kPacks> _packageBase, _packageEvent;
  eng::Ref<eng::GameObject> _packageInAppEventLabel, m_pCoolingOff_Btn;
  std::array<eng::Ref<eng::Text>, kPacks> _packageLocalPrice;
  std::array<eng::Ref<eng::Button>, kPacks> _packageBuyBtn;
  eng::Ref<eng::Button> _packageCloseBtn;

  // Level-up packages.
  eng::Ref<eng::GameObject> m_pLevelIpPackageRedBeen;  // on the lobby's button
  eng::Ref<eng::GameObject> m_pLevelUpPackagePopup, m_pLevelUpCoolingOff;
  eng::Ref<eng::Button> m_pLevelUpPackageCloseBtn;
  std::array<eng::Ref<eng::Button>, kPacks> m_pLevelUpPackageTap, m_pLevelUpPackageBuyBtn;
  std::array<eng::Ref<eng::GameObject>, kPacks> m_pLevelUpPackageRootOn, m_pLevelUpPackageRootOff,
      m_pLevelUpPackageRoot, m_pLevelUpPackageLock;
  std::array<eng::Ref<eng::Text>, kPacks> m_pLevelUpPackage_LocalPrice;
  // By reward number - 1, across the three packs.
  std::array<eng::Ref<eng::Button>, LevelUpPackageReward::kCount> m_pLevelUpPackageRewardBtn;
  std::array<eng::Ref<eng::Text>, LevelUpPackageReward::kCount> m_pLevelUpPackageTitleText;
  std::array<eng::Ref<eng::GameObject>, LevelUpPackageReward::kCount> m_pLevelUpPackageTween;
  eng::Ref<eng::GameObject> m_pLevelUpPackageRewardPopup;
  eng::Ref<eng::Text> m_pLevelUpPackageRewardCoinText;
  eng::Ref<eng::Button> m_pLevelUpPackageRewardCloseBtn;

  // Start pack.
  eng::Ref<eng::GameObject> _startpackRoot, _startpackTween, _startCoolingOff;
  eng::Ref<eng::Text> _startpackBuyPriceText;
  eng::Ref<eng::Button> _startpackBuyBtn, _startpackCloseBtn;
};
