#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"
#include "model/eAdCoolDown.h"

class BaseUIViewController;
class IShopConfirmations;
class IShopEquipmentGrid;
class PlayerViewModel;

// The shop page "Shop_Ui": the coin and M-coin tabs and the sub-panels that replace their lists
// while open (equipment grid, needles, coin packs, feed packs, ad rewards), the premium offer, the
// shared OK of the buy confirmations and the backdrop over a running store purchase. Other screens
// open it in a given panel by setting a one-shot entry flag of the game-system group first.
class ShopViewController : public BaseFrame::ViewController {
 public:
  static constexpr const char* kTemplateName = "Shop_Ui";
  // What the shared OK buys, by the panel in front.
  enum class PurchaseKind { None = 0, Equipment = 1, Needle = 2, Feed = 3, MCoinItem = 4 };

  void Show() override;
  void Hide() override;
  void OnBackKey() override;

  // ---- navigation ----
  void BackBtnAction();
  void Coin_shop_btnAction();
  void M_coin_shop_btnAction();
  void Shop_rod_btnAction();
  void Shop_reel_btnAction();
  void Shop_lure_btnAction();
  void Shop_line_btnAction();
  void Shop_hook_btnAction();
  void Shop_coin_btnAction();
  void Shop_Feed_btnAction();
  void Shop_Free_Coin_btnAction();
  void popup_ok_btnAction();
  void ADShopBack();
  void OnPurchase(int flag);
  void InitCoinShop();
  void SetInAppEventCheck();

  // ---- needles, feed and M-coin items ----
  void Shop_IM_hook_BtnAction(std::uint16_t choice);  // the five needle packs, 1 to 5
  void Shop_IM_feed_01BtnAction();
  void Shop_MCoin_BtnAction(std::uint16_t choice);    // boat, three capsules, four boosts: 1 to 8
  void BuyNeedle(std::uint16_t choice);
  void BuyFeed(std::uint16_t choice);
  void BuyBCoin(std::uint16_t choice);
  void InitMCoinShop();
  void SetBuffSlot();

  // ---- ad rewards ----
  void Shop_IM_Ad_BtnAction(eAdCoolDown kind);
  // Draws one kind's button from its remaining time (SetAdCoinTimeText and the six others).
  void SetAdTimeText(eAdCoolDown kind);
  // One timer tick's recompute of a kind (SetAdCoinTime and the six others).
  void SetAdTime(eAdCoolDown kind);
  void SetFreeCoinTime();
  void SetFreeCoinAfterTime();
  void ShopADFail();

  // ---- store packs and the premium offer ----
  void Shop_IM_coin_BtnAction(int pack);  // the six coin packs, 1 to 6
  void Shop_IM_feed_PackBtnAction(int pack);  // the two feed packs, 1 and 2
  void Premium_Buy_btnAction();
  void Premium_Close_btnAction();
  void Select_Ok_BtnAction();
  void ItemPack_Buy(const eng::Ref<eng::GameObject>& offer, const std::string& productId, bool buy);
  void PremiumTimeCheck();
  void CoinDoubleEventCheck();
  void FeedDoubleEventCheck();
  void NoMoney_ok_btnAction();
  void CoolingOff_BtnAction();
  // The panel the shared OK would buy from now.
  PurchaseKind VisiblePurchaseKind() const;
  bool SubPanelOpen() const;

  // ---- references ----
  eng::Ref<BaseUIViewController> _baseVC;
  std::shared_ptr<PlayerViewModel> _playerVm;
  IShopEquipmentGrid* m_pGridHost = nullptr;  // a component under m_pPanel, when the grid is built

  // ---- working state ----
  std::uint16_t m_wItemID = 0;
  std::uint16_t m_wNeedleNum = 0;
  std::uint16_t m_wFeedNum = 0;
  std::uint16_t m_wBCoinNum = 0;

  // ---- template ----
  eng::Ref<eng::GameObject> m_pRoot;  // its direct children are the page's layers
  eng::Ref<eng::GameObject> m_pUITitle;
  eng::Ref<eng::Text> m_pUILabelTitle;
  eng::Ref<eng::GameObject> m_pBigSale;
  eng::Ref<eng::GameObject> m_pMultiShop;
  eng::Ref<eng::GameObject> _coinShopBtnOn, _coinShopBtnOff, _mcoinShopBtnOn, _mcoinShopBtnOff;
  eng::Ref<eng::GameObject> m_pCoinShopList;
  eng::Ref<eng::GameObject> m_pMultiShopList;
  eng::Ref<eng::GameObject> m_pPanel;
  eng::Ref<eng::GameObject> m_pHookSlot;
  eng::Ref<eng::GameObject> m_pCoinSlot;
  eng::Ref<eng::Button> m_pUIButtonCoolingOff;
  eng::Ref<eng::GameObject> m_pFeedSlot;
  eng::Ref<eng::GameObject> _feedCoolingOffObj;
  eng::Ref<eng::GameObject> m_pAdBuffSlot;
  eng::Ref<eng::GameObject> m_pPremiumPopup;
  eng::Ref<eng::GameObject> m_pPurchaseBack;
  eng::Ref<eng::GameObject> m_pRodRedBean;
  eng::Ref<eng::GameObject> FackBookAd_Handle_obj;

  // The buttons the layout binds; kept so tests and scripted runs can press them.
  eng::Ref<eng::Button> m_pBackBtn, m_pCoinTabBtn, m_pMCoinTabBtn;
  std::array<eng::Ref<eng::Button>, 8> m_pCoinListBtns;  // rod, reel, lure, line, needles, coins, feed, free coin

  // ---- needle panel and the M-coin list ----
  std::array<eng::Ref<eng::Button>, 5> m_pNeedleBtns;
  eng::Ref<eng::Button> m_pFeedCoinBtn;  // the coin-priced feed in the feed panel
  std::array<eng::Ref<eng::Button>, 8> m_pMCoinBtns;
  eng::Ref<eng::Text> _boatTitleTxt, _boatBuyMCoinTxt, _mCoinBoatBuffTxt;
  eng::Ref<eng::Image> _boatImg;
  eng::Ref<eng::GameObject> _boatMcoinImg;
  eng::Ref<eng::Text> _mCoinSTimeTitleTxt, _mCoinSTimeBuffTxt, _mCoinxpTitleTxt, _mCoincoinTitleTxt, _mCoinCoinBuffTxt;
  eng::Ref<eng::Text> _mCoinAttackBuffTxt, _mCoinspeedBuffTxt, _mCoinsDamageBuffTxt, _mCoinlineBuffTxt;
  // Power, reel speed, striking damage, line: the counter and the price of each boost row.
  std::array<eng::Ref<eng::Text>, 4> m_pBoostCounterLabels, m_pBoostPriceLabels;
  std::array<eng::Ref<eng::GameObject>, 4> m_pBoostPriceIcons;

  // ---- ad-reward panel, by eAdCoolDown ----
  struct AdOffer {
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> coolTime;
    eng::Ref<eng::GameObject> image;
    eng::Ref<eng::GameObject> timeIcon;
  };
  std::array<AdOffer, 7> m_adOffers;
  eng::Ref<eng::Text> _adCoinTitleTxt, _adNeedle_counter_Label, _adStkCapsule_counter_Label, _adXpCapsule_counter_Label,
      _adCoinCapsule_counter_Label, _adMcoinTitleTxt;
  eng::Ref<eng::Button> m_pUIButtonFreeCoin;
  eng::Ref<eng::Text> m_pUILabelFreeCoin;
  eng::Ref<eng::GameObject> m_pFreeCoinTimeIcon;

  // ---- coin and feed packs, the premium offer ----
  std::array<eng::Ref<eng::Button>, 6> m_pCoinPackBtns;
  std::array<eng::Ref<eng::GameObject>, 6> m_pCoinSlotBase, m_pCoinSlotEvent;
  std::array<eng::Ref<eng::Text>, 6> m_pCoinLocalPriceLabel;
  eng::Ref<eng::GameObject> m_pCoinInAppEventLabel, m_pCoinDoubleEventRoot;
  std::array<eng::Ref<eng::Button>, 2> m_pFeedPackBtns;
  eng::Ref<eng::GameObject> m_pFeedSlot1Base, m_pFeedSlot1Event, m_pFeedSlot2Base, m_pFeedSlot2Event;
  std::array<eng::Ref<eng::Text>, 2> m_pFeedLocalPrice;
  eng::Ref<eng::GameObject> m_pFeedInAppEventLabel, m_pFeedDoubleEventRoot;
  eng::Ref<eng::GameObject> m_pPreminumBase, m_pPreminumEvent, m_pPremiumCoolingOff;
  eng::Ref<eng::Text> PremiumLimiteCount_Label, PremiumLimiteCount_Label2, m_pPreminumLocalPrice;
  eng::Ref<eng::Button> m_pPremiumBuyBtn, m_pPremiumCloseBtn;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ResolveReferences();
  void RegisterInContainer();
  void ResetPanels();
  void ApplyEntryFlags();
  // The two tabs' lists and looks: the coin tab in front, or the M-coin tab.
  void ShowTab(bool coinTab);
  // Hides the tab area and the coin list and opens `panel` under the title `titleKey`.
  void OpenSubPanel(const eng::Ref<eng::GameObject>& panel, const char* titleKey);
  void OpenGrid(int kind, const char* titleKey);
  void CloseSubPanels();
  void HideBigSaleBanner();
  void ShowRodRedBean();
  void SetTitle(const char* key);
  void LeaveShop();
  void LeaveFromEntryPanel();
  void LeaveAdPanel();
  void MarkSmeltingReady();
  bool InAquariumScene() const;
  // Items
  void WriteMCoinLabels();
  // Takes the coins and gives the goods in one write; too few coins open the not-enough-coins popup.
  bool PayCoins(int price, const std::string& what, const std::function<void()>& goods);
  void OpenConfirmation(void (IShopConfirmations::*open)(std::uint16_t, std::function<void()>), std::uint16_t choice);
  // Ads
  void WriteAdLabels();
  void ReloadAdCounts();
  void StartAdTimers();
  AdOffer& Offer(eAdCoolDown kind) { return m_adOffers[static_cast<std::size_t>(kind)]; }
  // Packs
  void ShowPackLooks();
  void ShowCoinPackPanel();
  void ShowFeedPackPanel();
  void WriteLocalPrices(bool coins);
  void OpenPremiumOffer();
  void ShowPremiumLook();
  bool StorePrechecks(const std::string& productId, bool premium);
  void OpenPremiumNotice(const std::string& key, bool premium);

  eng::CompositeDisposable _adTimers;
  BaseUIViewController* TopBar() const { return _baseVC.get(); }
};
