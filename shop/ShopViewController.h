#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"
#include "model/eAdCoolDown.h"

class BaseUIViewController;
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

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ResolveReferences();
  void RegisterInContainer();
  void ResetPanels();
  void ApplyEntryFlags();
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
  BaseUIViewController* TopBar() const { return _baseVC.get(); }
};
