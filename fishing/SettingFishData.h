#pragma once
#include <string>

#include "data/tables/tbl_fishInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What the fight model hands the hooked fish at the bite: its row, its part of the HUD and its
// effects. The jump and splash effects are template names, spawned at the fish when needed.
struct SettingFishData {
  tbl_fishInfo pFishTable;
  eng::Ref<eng::Text> pLabelDistance;
  eng::Ref<eng::Image> pSpriteFishIcon;
  eng::Ref<eng::Image> pSpriteHP;
  eng::Ref<eng::Text> pLabelDamage;
  eng::Ref<eng::GameObject> pDanger;
  eng::Ref<eng::GameObject> pDangerEffect;
  eng::Ref<eng::GameObject> pMoveEffect;
  std::string pJumpEffect;
  std::string pSplashEffect;
};
