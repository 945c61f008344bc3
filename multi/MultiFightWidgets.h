#pragma once
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The drawn parts of the match page's fight view, filled by the page's layout: the reel button and
// reel, the casting gauge, the tension panel, the strike dial, the fish's interface and the banners.
struct MultiFightWidgets {
  // Reel button and reel.
  eng::Ref<eng::GameObject> reelButton;      // moves vertically, 135 up at rest
  eng::Ref<eng::GameObject> onReel;          // the pulled-down look
  eng::Ref<eng::GameObject> reelArrow;       // "pull here"
  eng::Ref<eng::GameObject> reel;
  eng::Ref<eng::GameObject> reelSpin;        // turns about z
  std::vector<eng::Ref<eng::GameObject>> reelSpinBlur;
  // Casting gauge.
  eng::Ref<eng::GameObject> castingPanel;
  eng::Ref<eng::GameObject> castingPin;
  eng::Ref<eng::GameObject> castingBar;
  eng::Ref<eng::GameObject> perfect;
  eng::Ref<eng::GameObject> cool;
  eng::Ref<eng::GameObject> bonus;
  eng::Ref<eng::Text> bonusLabel;
  // Tension panel.
  eng::Ref<eng::GameObject> tensionPanel;
  eng::Ref<eng::Image> tensionGauge;         // filled to the gauge
  eng::Ref<eng::Text> lowLabel;
  eng::Ref<eng::Text> highLabel;
  // Strike dial.
  eng::Ref<eng::GameObject> strikingDummy;   // the needle; turns about z
  eng::Ref<eng::GameObject> strikingPoint;
  eng::Ref<eng::GameObject> strikeLight;
  eng::Ref<eng::GameObject> strikeStartArrow;
  eng::Ref<eng::GameObject> strikeEndArrow;
  eng::Ref<eng::GameObject> strikeBonus;
  eng::Ref<eng::Text> strikeBonusLabel;
  // The fish's interface.
  eng::Ref<eng::GameObject> fishIcon;
  eng::Ref<eng::Image> fishIconImage;        // its sprite follows the icon's animation name
  eng::Ref<eng::GameObject> fishIconBack;
  eng::Ref<eng::Image> fishHud;              // the fish sprite beside the HP bar
  eng::Ref<eng::Image> hp;
  eng::Ref<eng::Text> distance;              // the room's damage, "K"
  eng::Ref<eng::Text> damage;
  eng::Ref<eng::GameObject> danger;
  eng::Ref<eng::GameObject> dangerEffect;
  eng::Ref<eng::Text> maxDistance;           // the rod damage, "ATK"
  // Banners.
  eng::Ref<eng::GameObject> hook;
  eng::Ref<eng::GameObject> hookEvent;
  eng::Ref<eng::GameObject> hookBoss;
  eng::Ref<eng::GameObject> strike;
  eng::Ref<eng::Text> strikeLabel;
  eng::Ref<eng::Image> strikeFrame;
  eng::Ref<eng::GameObject> aurora;
  eng::Ref<eng::GameObject> purchaseBack;
};
