#pragma once
#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"

class FightingViewModel;
class PlayerViewModel;
class InGameSceneController;
class InGameViewController;
class IFsmGetter;

// The result card of a landed fish: name, length, ranking points, experience and coins, the marks
// and the keep, release and sell buttons. Tween fields name the object the tween drives.
class ResultViewController : public BaseFrame::ViewController {
 public:
  void Construct();
  void Show() override;
  void Hide() override;

  void Button_Release();
  void Button_Sell();
  void Button_Add();
  // Itemised figures (left) or totals (right); either any number of times.
  void RewardLeft();
  void RewardRight();
  // After the fish was sold, released or kept: the totals panel with the catch's plain figures.
  void ResetRewardLines(int nExp, int nMoney);
  void RandomAdsBtnAction();
  // The buttons accept touches only while value is false.
  void DelayButtonGroup(bool value);
  void OnClickContain();
  void OnClickRelease();
  void OnClickSell();
  void Drop_item();

  eng::Ref<eng::Text> m_pUILabelFishName;
  eng::Ref<eng::Text> m_pUILabelLength;
  eng::Ref<eng::Text> m_pUILabelRankingPoint;
  eng::Ref<eng::Text> m_pUILabelExpValue;
  eng::Ref<eng::Text> m_pUILabelCoinValue;
  eng::Ref<eng::GameObject> m_pTweenPositionName;
  eng::Ref<eng::GameObject> m_pTweenPositionBox;
  eng::Ref<eng::GameObject> m_pTweenScaleMarkNew;
  eng::Ref<eng::GameObject> m_pTweenScaleMarkNewRecord;
  eng::Ref<eng::GameObject> m_pTweenScaleMarkBoss;
  eng::Ref<eng::GameObject> m_pTweenScaleMarkSecret;
  eng::Ref<eng::GameObject> m_pTweenPositionReward;
  std::array<eng::Ref<eng::GameObject>, 4> m_pTweenScaleButton;
  eng::Ref<eng::GameObject> m_pTweenScaleChallenge;
  eng::Ref<eng::GameObject> m_pAquaButton_AddFull;
  eng::Ref<eng::GameObject> m_pChallenge;
  std::array<eng::Ref<eng::GameObject>, 5> m_pStar;
  std::array<eng::Ref<eng::GameObject>, 4> m_pMark;  // new, new record, kind, secret
  eng::Ref<eng::GameObject> m_pReward;
  std::array<eng::Ref<eng::GameObject>, 6> m_pRewardBar;
  eng::Ref<eng::GameObject> m_pContinuity_reward;
  eng::Ref<eng::Text> _continuityCountTxt;
  eng::Ref<eng::GameObject> m_pRandomMcion;
  eng::Ref<eng::GameObject> m_pDropItem;
  eng::Ref<eng::Image> m_pUISprite_Info1;
  eng::Ref<eng::Image> m_pUISprite_Info2;
  eng::Ref<eng::Image> m_pUIRewardBG;
  eng::Ref<eng::Image> m_pUIRewardBG2;
  eng::Ref<eng::Button> _releaseBtn;
  eng::Ref<eng::Button> _shareBtn;
  eng::Ref<eng::Button> _sellBtn;
  eng::Ref<eng::Button> _addBtn;
  eng::Ref<eng::Button> _randomAdsBtn;

  eng::Ref<InGameSceneController> _sceneController;
  eng::Ref<InGameViewController> _mainVc;
  std::shared_ptr<PlayerViewModel> _playerVm;
  std::shared_ptr<FightingViewModel> _fightVm;
  IFsmGetter* _fsmGetter = nullptr;

 protected:
  void Start() override;

 private:
  // The itemised figures (the wide backgrounds) or the totals.
  void ShowRewardLines(bool itemised);
  void ToReady();
};
