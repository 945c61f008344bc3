#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collection/aquarium/AquaSlot.h"
#include "collection/tank/AquaCellData.h"
#include "collection/tank/eAquaSlotType.h"
#include "data/bundle/DateTime.h"
#include "data/tables/tbl_aquarium.h"
#include "engine/core/Ref.h"
#include "frame/views/ViewController.h"
#include "lobby/IAquaPopupOwner.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng
class AquaCell;
class AquaFishSchool;
class AquaSlotManager;
class FightingViewModel;
class PlayerViewModel;

// The aquarium page "Aqua_Ui", the only page of the aquarium scene: the selected tank with its
// school, the slot list, the picked fish's details and model, the feed button with its cool-down,
// the watch mode that clears the screen after a few idle seconds, and the page's actions: feed,
// sell one, all or the grown fish, move a fish to another tank, add slots.
class AquaViewController : public BaseFrame::ViewController, public IAquaPopupOwner {
 public:
  static constexpr int kTanks = 7;
  static constexpr int kMaxSlots = 20;
  static constexpr float kFirstWatchSeconds = 5;
  static constexpr float kWatchSeconds = 15;
  static constexpr float kMoveSellSeconds = 1;
  static constexpr int kFreeSlotLimit = 10;  // up to here the next two slots cost a video

  // Confirmation kinds of m_FlagAquaPopup.
  enum PopupKind { kNone = -1, kFeed = 0, kSellAll = 1, kSellGrown = 2, kSellOne = 3, kAddSlot = 4, kBuyTankFirst = 5,
                   kBuyTankLast = 10 };

  void Show() override;
  void Hide() override;
  void OnBackKey() override;
  void OnForeground(const std::string& closedEntityName) override;
  void OnBackground() override;
  // Back in front, the app hides the screenshot logo.
  void OnApplicationPause(bool paused) override;

  void CreateListItem();
  void SetGrid(int tank, bool rebuildSchool);
  void UpdateAllCellData();
  void OnUIAquaEventResult(eng::GameObject* cell, eAquaSlotType type);
  void OnPurchase(bool on);

  // Panels.
  void SetActiveFishSlot(bool show);
  void SetActiveFishExplain(bool show);
  void SetActiveFishGrow(bool show);
  void SetActiveFishFeedBtn(bool show);
  void SetActiveNowFeedBtn(bool show);
  void SetActiveFishMaxAllSellBtn(bool show);
  void SetActiveFishAllSellBtn(bool show);
  void SetActiveAquaMoveSelectPopup(bool show);

  // Buttons.
  void AquaSlotBtnAction();
  void AquaWindowBtnAction();
  void ShopBtnAction();
  void WaveBtnAction();
  // The share button (hidden whenever the page shows): counts the share quest, clears the screen at
  // once and shows the screenshot logo until the app comes back to the front.
  void ShareBtnAction();
  void ShareScreenShot();
  // Waits the logo's time, then hides it.
  eng::Routine IPHONE_ScreenShot();
  void FishGrowSpotBtnAction();
  void FishFeedBtnAction();
  // The feed stock opens the offer of more feed: a rewarded video or the shop.
  void FeedStockBtnAction();
  void FeedPopupBtnAction(bool videoOption);
  void FeedPopupBackGroundBtnAction();
  void SetActiveFeedPopup(bool show);
  void FishSellPriceBtnAction();
  void AllFishSellBtnAction();
  void MaxAllFishSellBtnAction();
  void FishMoveBtnAction();
  void FishTankSlotBtnAction(int tank);
  void FishTankSlotBtnMoveAction();
  void FishTankSlotBtnCancelAction();
  void PopupOkBtnAction() override;
  void PopupCancelBtnAction() override;
  void OnGameMode();
  void BuySlot();

  // The picked fish of the selected tank, or null.
  AquaSlot* SelectedFish();
  // Whether the move popup, the growth panel, the slot list are open.
  bool MovePopupOpen() const;
  bool GrowPanelOpen() const;
  bool SlotListOpen() const;

  eng::Ref<AquaFishSchool> m_pFishControll;
  eng::Ref<eng::GameObject> m_pEnvironment;
  tbl_aquarium m_pAquaTemplate;
  std::vector<eng::Ref<AquaCell>> m_cellList;
  std::vector<AquaCellData> m_listData;
  eng::Ref<eng::GameObject> m_PreSelectSlotObj;
  int m_SelectSlotIndex = -1;  // the picked fish's place in the tank; -1 none
  std::vector<AquaSlot> m_pAquaSlotList;
  int m_FlagAquaPopup = kNone;
  int m_SellFishCount = 0;
  std::int64_t m_SellFishMoney = 0;
  bool m_bFlagMaxFish = false;
  int m_SelectMoveAqua = -1;
  std::uint32_t m_AquaSlotSellMoney = 70000;
  bool m_freeFeed = false;
  bool m_isMoveSellEffect = false;
  bool m_isShowDemoFish = false;
  bool m_isWatchMode = false;
  bool m_flagOnTouch = false;
  float m_fDeltaTouch = 0;
  float m_fRotValue = 220;
  bool m_flagFeedPopup = false;
  std::shared_ptr<PlayerViewModel> playerVm;
  std::shared_ptr<FightingViewModel> fightVm;

  // Template objects (AquaPageLayout fills them); `makeCell` builds cell `index` of the list.
  std::function<AquaCell*(eng::Transform* content, int index)> makeCell;
  eng::Ref<eng::Button> m_pBackBtn, m_pShopBtn, m_pWaveBtn, m_pWatchModeBtn;
  eng::Ref<eng::GameObject> m_pHeaderGroup;  // the tank's name plate and the wave button
  eng::Ref<eng::GameObject> m_pBottomMenu, m_pSlotOpenBtn, m_pSlotCloseBtn, m_pSlotPanel;
  eng::Ref<eng::Text> m_pTankName, m_pTankCount;
  eng::Ref<eng::GameObject> m_pCellContent;
  eng::Ref<eng::GameObject> m_pFeedBtn, m_pFeedReady, m_pFeedWait, m_pFeedFeeding, m_pFeedStockBtn;
  eng::Ref<eng::Text> m_pFeedLabel, m_pFeedStockLabel;
  eng::Ref<eng::GameObject> m_pAllSellBtn, m_pMaxAllSellBtn;
  eng::Ref<eng::GameObject> m_pExplainPanel, m_pGrowPanel, m_pMoveEffect;
  eng::Ref<eng::Text> m_pMapName, m_pCatchDate, m_pSellMoney;
  eng::Ref<eng::Text> m_pGrowName, m_pMaxSellMoney, m_pExtFeedMoney, m_pGrowTime;
  eng::Ref<eng::Image> m_pGrowGauge;
  std::array<eng::Ref<eng::GameObject>, 4> m_pGrowGradeMarks;
  eng::Ref<eng::GameObject> m_pMovePopup;
  eng::Ref<eng::Button> m_pMoveOkBtn;
  std::array<eng::Ref<eng::Button>, kTanks> m_pMoveSlotBtn;
  std::array<eng::Ref<eng::GameObject>, kTanks> m_pMoveSelectMark, m_pMoveCurrentMark;
  eng::Ref<eng::GameObject> m_pPurchaseBack, m_pFeedPopup;
  eng::Ref<eng::Button> m_pShareBtn;
  eng::Ref<eng::GameObject> m_pScreenShotLogo;
  float m_fScreenShotTime = 1;
  bool m_flagScreenShot = false;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  AquaSlotManager& Aquarium() const;
  DateTime Now() const;
  void OpenEnvironment();
  void ShowTankBackground();
  void StartDemoSchool(int fishId);
  void StartWatchTimer(float seconds);
  eng::Routine WatchTimer(float seconds);
  void EnterWatchMode();
  void StartMoveSellEffect(float seconds);
  eng::Routine MoveSellEffect(float seconds);
  void ShowFeedBtnTime();
  void ShowGrowTime();
  void ShowFeedStock();
  void FishFeed();
  void CloseDetails();
  void RefreshAfterSale();
  void TurnModel();
  void PlaceGrowModel(const AquaSlot& fish);
  void DrawMovePopupSlot(int tank, bool& previousOwned);
  void SelectMoveAquaOKBtn();
  void BuyTank(int tank);
  void BuyTankForCoins(int tank);
  void ShowPendingLevelUp();
  void CountFullyGrownSold(int count);
  void FollowSlotUnlockVideo();
  void FollowTankPurchase();
  void InstallPurchaseBackdrop();
  void Notice(const std::string& key);
  void Confirm(bool flagMaxFish, int message, bool isPrice, const std::string& price, const std::string& second,
               int fishCount, bool isFood);

  eng::Ref<eng::Transform> m_pGrowSpot, m_pTurntable;
  int m_shopBackFrame = -1;  // the frame the shop handed the back key back to this page
  bool m_backdropInstalled = false;
};
