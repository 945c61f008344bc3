#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/bundle/GameSystemGroupBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"

class FightingViewModel;
class PlayerViewModel;
class InGameViewController;
class IFsmGetter;

// The fight view: the reel button, the tension gauge, the strike needle, the fish HUD and the
// fail card. The fight model and the in-game page's driver move and fill its objects; tween
// fields name the object the tween drives.
class FightingViewController : public BaseFrame::ViewController {
 public:
  // Where the strike lights come from.
  static constexpr const char* kStrikeBuffLightTemplate = "Prefabs/Sprite_StrikeBuffLight";

  void Construct(IFsmGetter* fsm);
  void Show() override;
  void Hide() override;

  // The reel button's press and release: the reel works only between the two.
  void OnRealButtonDown();
  void OnRealButtonUp();
  void DoStartCasting();
  // The fail card's buttons.
  void OnButtonRetry();
  void OnButtonGiveUp();
  void ADFail(int nValue);
  void ButtonListenerBinding() {}

  eng::Ref<eng::Image> _RealImg;             // the pulled-down reel
  eng::Ref<eng::GameObject> _RealButton;     // the reel button; moves only vertically
  eng::Ref<eng::GameObject> m_pUISpriteOnReel;
  eng::Ref<eng::GameObject> m_pReel;
  std::vector<eng::Ref<eng::GameObject>> m_pReelSpinBlur;  // filled at set-up
  eng::Ref<eng::Image> m_pRealSpin;
  eng::Ref<eng::GameObject> m_pUITweenRotationReelSpin;
  eng::Ref<eng::GameObject> m_pTensionUI;
  eng::Ref<eng::GameObject> m_pTweenPosTension;
  eng::Ref<eng::GameObject> m_pBuffIconGroup;
  eng::Ref<eng::Image> m_pTextureTensionGauge;  // filled to the tension gauge
  eng::Ref<eng::GameObject> m_pStrike;          // the strike banner
  eng::Ref<eng::GameObject> Sprite_Dot;
  eng::Ref<eng::GameObject> m_pStrikeFishIconBackImg;
  eng::Ref<eng::GameObject> m_pStrikeFishIconScale;
  eng::Ref<eng::GameObject> m_pStrikingDummy;   // the strike needle; turns about its local z
  eng::Ref<eng::GameObject> m_pStrikingPoint;
  eng::Ref<eng::GameObject> m_pStrikeLight;
  eng::Ref<eng::GameObject> m_pStrikeStartArrow;
  eng::Ref<eng::GameObject> m_pStrikeEndArrow;
  std::string m_pStrikeBuffLightObject;         // template of a strike light
  std::vector<eng::Ref<eng::GameObject>> m_plistStrikeBuffLight;
  eng::Ref<eng::GameObject> m_pStrikeBuff;
  eng::Ref<eng::Text> m_pUILabelStrikingBuff;
  eng::Ref<eng::Text> m_pUILabelStrike;
  eng::Ref<eng::GameObject> m_pFishIcon;
  eng::Ref<eng::Image> m_pUISpriteAnimationFishIcon;  // shows the sprite named by the icon's state prefix
  eng::Ref<eng::Text> m_pUILabelLow;
  eng::Ref<eng::Text> m_pUILabelHigh;
  eng::Ref<eng::Text> m_pUILabelDistance;
  eng::Ref<eng::GameObject> m_pDanger;
  eng::Ref<eng::GameObject> m_pDangerEffect;
  eng::Ref<eng::Text> m_pUILabelMaxDistance;
  eng::Ref<eng::Image> m_pUISpriteFishIcon;
  eng::Ref<eng::Image> m_pUISpriteHP;           // filled to the fish's hit points
  eng::Ref<eng::Text> m_pUILabelDamage;
  eng::Ref<eng::Image> m_pSpecialBuff_Icon;
  eng::Ref<eng::GameObject> m_pStkBuff_Icon;
  eng::Ref<eng::GameObject> m_pXpBuff_Icon;
  eng::Ref<eng::GameObject> m_pCoinBuff_Icon;
  eng::Ref<eng::GameObject> m_pAdBuff_Icon;
  eng::Ref<eng::GameObject> m_pAdTurtleBuff_Icon;
  eng::Ref<eng::GameObject> m_pEventMark;
  eng::Ref<eng::GameObject> m_pEventMarkChallenge;
  eng::Ref<eng::GameObject> m_pEventMarkBoss;
  eng::Ref<eng::GameObject> m_pEventMarkSpecial;
  eng::Ref<eng::GameObject> m_pEventMarkWild;
  eng::Ref<eng::GameObject> m_pFailFish;        // the fail card
  eng::Ref<eng::GameObject> m_pFailFishPos;     // where the lost fish is shown on the card
  eng::Ref<eng::Text> m_pFailFishName;
  eng::Ref<eng::Text> m_pFailFishLength;
  eng::Ref<eng::Text> m_pFailFishLengthUSAUnit;
  std::vector<eng::Ref<eng::GameObject>> m_pFailStar;
  eng::Ref<eng::GameObject> m_pUIFailStarGrid;

  eng::Ref<InGameViewController> _mainVc;
  IFsmGetter* _fsmGetter = nullptr;
  std::shared_ptr<FightingViewModel> _fightingVm;
  std::shared_ptr<GameSystemGroupBundle> _gameSystem;  // shares the player bundle's life
  std::shared_ptr<PlayerViewModel> _playerVm;

 protected:
  void Awake() override;
};
