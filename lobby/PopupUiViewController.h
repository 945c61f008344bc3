#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "frame/views/ViewController.h"

// The common popup (template "Popup_Ui") behind nearly every notice, question and reward card. The
// popup manager pushes a fresh one and calls exactly one mode setter on it. Only the modes the
// popup manager opens are here, each at its least: what it shows is kept as the texts and panel
// marks below until the template's layout exists.
class PopupUiViewController : public BaseFrame::ViewController {
 public:
  void OnBackKey() override;
  void Show() override;
  // The OK button of questions: runs what the open mode bound to it, if anything.
  void OnOkButton();

  void SetNoticePopup(const std::string& message);
  void uiBasePopup(const std::string& szMessage, bool flagMoney, int nFishMoney, bool isFood, bool isMCoin,
                   bool isNeedle, bool isXPCapsule, bool isCoinCapsule, bool isStrikingCapsule, bool isTreasure);
  void uiBaseSelectPopup(const std::string& szMessage, std::uint16_t wType);
  void SetAddCoinPopup(int AddCoin);
  void SetAddFishFoodPopup(int fishFood);
  void FishBookPopup(const std::string& szMessage, bool flagMoney, int nFishMoney);
  void SetTreasureHelpPopup(std::function<void()> endAction);
  void OpenMultiInfo();
  void SetSmeltConfirmPopup(std::function<void()> okAction);
  void SetNoMoneyPopup();
  void OnTutorial(bool flagView, std::uint16_t wPhase);
  // Shows the pending level-up coins; closing the popup pays them (LevelUpReward).
  void SetLevelupPopup();
  // Adds the pending level-up coins to the player's coins, saves them and clears the pending amount.
  void LevelUpReward();
  void SetNPCBookRewardPopup();
  void SetAddPopup();
  void SetSellPopup();
  void SetReleasePopup();
  void ExitPopup();
  void SetSecretOpenPopup();
  void SetStkBuffUsePopup();
  void SetXpBuffUsePopup();
  void SetCoinBuffUsePopup();
  void SetQuestPopup();
  void SecretAD();
  void SetActiveAquaPopup(bool flagMaxFish, int Message, bool isPrice, const std::string& price, const std::string& exp,
                          int fishCount, bool isFood, bool isIconShow, const std::string& iconName,
                          const std::string& iconImgName);
  void SetAquariumBuyPopup(int _Price, int aquariumImgNum, std::function<void()> okAction,
                           std::function<void()> endAction);
  void SetVelmoraCsPopup();

  std::uint16_t m_wSelectType = 0;  // open select type, or capsule panel mode 500-502; kept after closing
  std::uint16_t m_wBuffType = 0;    // capsule kind: 101 striking time, 102 experience, 103 coin
  bool _isQuestPopup = false;       // closing pays the quest
  bool _isFishBookPopup = false;    // closing confirms the fish-book reward
  std::function<void()> endCall;    // run once after the popup has closed

  // What the open mode shows.
  std::string _noticeTxt;      // the message
  std::string _rewardItemTxt;  // amount, price or count of the reward line or item card
  std::string _rewardItemImg;  // sprite of the reward or item
  std::string _npcInfoTxt;     // the talking character's text; empty while it is hidden
  bool _npcLevelUpRootShown = false;
  bool _npcBookRewardRootShown = false;
  bool _velmoraCsRootShown = false;
  bool _multiinfoRootShown = false;

 private:
  void TitledCapsulePopup(const std::string& title, std::uint16_t kind);

  std::function<void()> _okAction;
};
