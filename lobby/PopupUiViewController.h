#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/reactive/CompositeDisposable.h"
#include "frame/views/ViewController.h"
#include "lobby/PopupItemCard.h"
#include "lobby/PopupItemWidgets.h"
#include "lobby/IVelmoraCsPopup.h"
#include "lobby/PopupUiWidgets.h"

class VelmoraCsRewardLookup;

// The common popup (template "Popup_Ui", drawn by PopupUiLayout) behind nearly every notice,
// question and reward card. The popup manager pushes a fresh one and calls exactly one mode setter
// on it. The setters write what the mode shows into the fields below; the drawn widgets follow
// them at the end of the frame.
namespace eng {
class GameObject;
}

class PopupUiViewController : public BaseFrame::ViewController, public IVelmoraCsPopup {
 public:
  PopupUiViewController();
  ~PopupUiViewController() override;

  static constexpr eng::Vector2 kCommonPos{0, 91};     // the notice panel of notices and most questions
  static constexpr eng::Vector2 kGameExitPos{0, -200}; // the notice panel of the quit and smelting questions

  // Closes the popup, unless a card the fight driver closes is up (then nothing happens).
  void OnBackKey() override;
  void Show() override;
  // The OK and cancel buttons of questions and the full-screen touch: what the open mode bound.
  void OnOkButton();
  void OnCancelButton();
  void OnTouchButton();
  // The more-games button of the quit question.
  void MoreGameBtnAction();

  void SetNoticePopup(const std::string& message);
  void uiBasePopup(const std::string& szMessage, bool flagMoney, int nFishMoney, bool isFood, bool isMCoin,
                   bool isNeedle, bool isXPCapsule, bool isCoinCapsule, bool isStrikingCapsule, bool isTreasure);
  void uiBaseSelectPopup(const std::string& szMessage, std::uint16_t wType);
  // A notice whose closing runs `endcall` once.
  void uiBaseEndCallPopup(const std::string& szMessage, std::function<void()> endcall);
  void SetAddCoinPopup(int AddCoin);
  void SetAddFishFoodPopup(int fishFood);
  void FishBookPopup(const std::string& szMessage, bool flagMoney, int nFishMoney);
  // A notice; with `flag` the touch layer has no label.
  void TreasurePopup(const std::string& szMessage, bool flag);
  void SetTreasureHelpPopup(std::function<void()> endAction);
  void OpenMultiInfo();
  // The multiplayer information's start: closes the popup and opens the match lobby.
  void MultiStartBtnAction();
  void SetSmeltConfirmPopup(std::function<void()> okAction);
  void SetNoMoneyPopup();
  void OnTutorial(bool flagView, std::uint16_t wPhase);
  // Shows the pending level-up coins; closing the popup pays them (LevelUpReward).
  void SetLevelupPopup();
  // Adds the pending level-up coins to the player's coins, saves them and clears the pending amount.
  void LevelUpReward();
  void SetNPCBookRewardPopup();
  // The character's buttons (PopupUiViewControllerTutorial.cpp).
  void LevelupCoinRewardBtnAction();
  void LevelupCoinAdsBtnAction();
  void HookShopBtnAction();
  void HookAdsBtnAction();
  void TutorialEndBtnAction();
  void WildPopupFalse();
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
  // The customer-service reward question; its OK, cancel and help-desk buttons go to the lookup.
  void SetVelmoraCsPopup();
  // The item modes (PopupUiViewControllerItems.cpp).
  // The capsule panel: mode 500 buys 10 capsules for 8 M-coins, 501/502 switch the capsule on/off.
  void uibaseBuffSelectPopup(const std::string& szMessageInfo, const std::string& szbuffinfo, std::uint16_t wType,
                             std::uint16_t wSelectType);
  void OnPopupSpecialBuff();
  void OnFeedPopup(int wNum, std::function<void()> okAction);
  void OnNeedlePopup(int wNum, std::function<void()> okAction);
  void OnBCoinPopup(int wNum, std::function<void()> okAction);
  // The equipment confirmation for a clicked grid cell; also tells the grid what OK buys.
  void OnUIItemEventResult(eng::GameObject* cell, std::function<void()> okAction);
  void SecretRewardPopup(int type, int value, int multiple);
  void SecretRewardBtn();
  void SecretADRewardBtn();
  void SetBtnGroupADIcon(bool value, const std::string& iconName);
  void VelmoraBtnMoveAction();
  VelmoraCsRewardLookup* velmoraCs() const { return velmoraCs_.get(); }

  // What the reward lookup asks of the popup that shows its question.
  void UiBaseCsPopup() override;
  void uiBasePopup(const std::string& key) override;
  void ClosePopup() override;
  void OpenNoticePopup(const std::string& key) override;
  void OnPurchase(bool shown) override;
  eng::GameObject& PopupObject() override { return *gameObject(); }
  // OK of the quit question: saves what the quit button saves and ends the application.
  void GameExitBtnAction();
  // OK of the secret-spot question: enters the secret stage.
  void OpenSecretBtnAction();
  // OK of the review question: closes and opens the game's store page.
  void OpenReviewPage();
  // OK of the ad-boat and ad-turtle offers: closes and starts the rewarded video (online only).
  void ADBoatOKBtnAction();
  void ADTurtleOKBtnAction();
  // Closes a question; with the more-games button shown, hides the middle banner first.
  void CloseSelectPopup();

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
  std::string _npcImgName;   // the guide's picture: "IM_beige" or "IM_foxy"
  std::string _npcTouchTxt;  // the character's touch label
  bool _npcTutorialEndRootShown = false;
  bool _npcHookAdsRootShown = false;  // out of needles: the back key waits for its buttons
  bool _npcSmeltingTutorialRootShown = false;
  bool _velmoraCsRootShown = false;
  bool _multiinfoRootShown = false;
  bool _multiStartShown = false;    // from level 5, outside secret mode, as the lobby's button
  std::string _baseTouchText;       // the touch layer's label: "Popup_88" on notices, empty on questions
  std::string _noticeAdBuffTxt;     // second line of a question
  std::string _rewardExpTxt;        // the quest card's experience figure
  bool _noticeYellow = false;       // the message says the quest is finished
  bool _btnGroupShown = false;      // OK and cancel
  bool _moreGameRootShown = false;  // the quit question's more-games button
  eng::Vector2 _noticePos = kCommonPos;

  PopupUiWidgets widgets;  // filled by the layout; empty in a popup without one
  PopupItemCard _itemCard;          // what the item modes show
  PopupItemWidgets itemWidgets;     // filled by the layout

 protected:
  void LateUpdate() override;

 private:
  void BindSelectButtons(std::uint16_t wType);
  // Ok and cancel both shown, the touch layer without a label.
  void ShowQuestion(const std::string& message);
  bool ClosedByFightDriver() const;
  void StartAdVideo(bool& rewardFlag, const char* screen);
  void ShowSecretOpen();
  void Present();
  // The quest card: the experience figure, and "finished" in place of the quest text.
  void PlaceQuestMessage(bool moneyOrCapsule);
  // The short opening swing of the panel.
  void Punch();
  void ResetCharacter();
  void PresentCharacter();
  void ShowCharacter(std::uint16_t text);
  void HideCharacter();
  // The close of the book-reward card also springs the lobby's wild-fish banner.
  void CharacterClosing();
  void RestartWildBanner();
  void PresentItems();
  // A question showing the item card with its price row: OK runs `okAction`, cancel closes.
  void ItemQuestion(const std::string& title, const std::string& image, const std::string& price,
                    std::function<void()> okAction);
  void BuyCapsules();
  void SwitchCapsule();
  // Pays the secret reward, doubled after the video; nothing for an icon that is no currency.
  void PaySecretReward(bool afterVideo);

  std::function<void()> _okAction;
  std::function<void()> _cancelAction;
  std::function<void()> _touchAction;
  std::function<void()> _dismissAction;  // what closing without OK also does (cleared by OK)
  std::string _drawnIcon;  // the reward sprite the widget shows
  std::unique_ptr<VelmoraCsRewardLookup> velmoraCs_;  // made at the first question, kept with the pooled popup
  eng::CompositeDisposable _wildBannerClose;
  std::string _drawnCardImage, _drawnPriceIcon, _drawnSecretIcon;  // the item sprites the widgets show
};
