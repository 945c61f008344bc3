/*
 * Runs the shop page: what it shows on opening, the switches between tabs and sub-panels, the
 * confirmed purchases and the way out. Show resets the panels first and then applies the one-shot
 * entry flags, so a panel requested by another screen is opened on a clean page. Which panel is
 * visible is the page's real state: the shared OK button and the back key both read it to decide
 * what to do. The player view model may be absent, and the helpers that use it unchecked rely on
 * their callers having tested it.
 */
#include "shop/ShopViewController.h"

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "lobby/BaseUIViewController.h"
#include "model/PlayerViewModel.h"
#include "platform/ZRADCombine.h"
#include "platform/ZRADs.h"
#include "platform/ZRPlatform.h"
#include "shop/IShopEquipmentGrid.h"
#include "shop/ShopServiceHooks.h"
#include "shop/ShopWidgets.h"

using BaseFrame::BF_App;
using BaseFrame::FlowNavigationHelper;
using BaseFrame::ePageUi;
using BaseFrame::eScene;

using W = ShopWidgets;

namespace {

constexpr float kAdShopBackDelay = 0.4f;
// Item ids of the basic equipment, one for each slot; MarkSmeltingReady compares the equipped
// items with them.
constexpr int kBaseRod = 1000, kBaseReel = 2000, kBaseLure = 3000, kBaseLine = 4000;
// Values of m_flagSmelting: the first is written on leaving the shop, the second is final here and
// is never overwritten.
constexpr int kSmeltingLeftShop = 2, kSmeltingDone = 3;

void ButtonSound() { BaseFrame::BF_Sound::Instance().PlayEffect(BaseFrame::eSound::FX_UI_Button); }

bool KoreanGame() { return BF_App::IsKorean(); }

}  // namespace

void ShopViewController::Awake() {
  ViewController::Awake();
  ShopServiceHooks::InstallAdHooks();
}

void ShopViewController::OnDestroy() {
  auto& ioc = BF_App::Ioc();
  // The identity test keeps a page that is going away from removing another page's registration.
  if (ioc.IsRegistered<ShopViewController>() && ioc.GetInstance<ShopViewController>().get() == this)
    ioc.Unregister<ShopViewController>();
  if (FackBookAd_Handle_obj) eng::Destroy(FackBookAd_Handle_obj.get());
  FackBookAd_Handle_obj = nullptr;
}

void ShopViewController::RegisterInContainer() {
  // The scene owns the page; the container only points at it and forgets it when it goes.
  auto& ioc = BF_App::Ioc();
  // An existing registration stays. The empty deleter matters, as a normal one would delete the
  // page when the container lets go of it.
  if (!ioc.IsRegistered<ShopViewController>())
    ioc.RegisterInstance(std::shared_ptr<ShopViewController>(this, [](ShopViewController*) {}));
}

void ShopViewController::ResolveReferences() {
  auto& ioc = BF_App::Ioc();
  // Each reference is looked up until it is found and then kept, so a service registered late is
  // picked up by a later call.
  if (!_baseVC && ioc.IsRegistered<BaseUIViewController>()) _baseVC = ioc.GetInstance<BaseUIViewController>().get();
  if (!_playerVm && ioc.IsRegistered<PlayerViewModel>()) _playerVm = ioc.GetInstance<PlayerViewModel>();
}

void ShopViewController::Show() {
  ViewController::Show();
  ZRPlatform::Instance().FBAppEvent_InContents("Shop");
  RegisterInContainer();
  ResolveReferences();
  if (!_playerVm) {
    eng::Log::Error(eng::LogCategory::Contents, "The shop opened without a player; nothing to show");
    return;
  }
  PlayerInfoGroupBundle& info = _playerVm->PlayerBundle->PlayerInfoGroup;
  // The mark is saved only when it was set, so an ordinary opening writes nothing.
  if (info.m_flagShopRedBean) {
    info.m_flagShopRedBean = false;
    _playerVm->SaveShopRedBean();
  }
  ShowRodRedBean();
  if (m_pGridHost) m_pGridHost->SetScrollHeightSize();
  ResetPanels();
  ApplyEntryFlags();
  SetFreeCoinTime();
  SetBuffSlot();
  const GameSystemGroupBundle& system = _playerVm->PlayerBundle->GameSystemGroup;
  const bool entryFlagLeft = system.m_flagViewShopAD || system.m_flagCheckNeedle || system.m_flagCheckCoin ||
                             system.m_flagCheckFeed;
  if (!entryFlagLeft && !W::IsShown(m_pPremiumPopup)) OpenPremiumOffer();
}

void ShopViewController::Hide() { ViewController::Hide(); }

// Steps 6 to 10 of the show: every layer on, the coin tab in front, every panel closed.
void ShopViewController::ResetPanels() {
  if (eng::GameObject* root = m_pRoot.get()) {
    // The loop stops before the last child, the purchase backdrop, which must not light up on
    // opening. Writing i + 1 < size also copes with an empty root, where size - 1 would wrap
    // round.
    const auto& layers = root->transform()->children();
    for (std::size_t i = 0; i + 1 < layers.size(); ++i) layers[i]->gameObject()->SetActive(true);
  }
  for (const auto* look : {&_coinShopBtnOn, &_coinShopBtnOff, &_mcoinShopBtnOn, &_mcoinShopBtnOff}) W::SetShown(*look, true);
  W::SetShown(_coinShopBtnOff, false);
  W::SetShown(_mcoinShopBtnOn, false);
  W::SetShown(m_pPremiumPopup, false);
  PremiumTimeCheck();
  InitMCoinShop();
  InitCoinShop();
  WriteMCoinLabels();
  WriteAdLabels();
  // Runs after the label writers, so anything they switched on is closed again. The coin list is
  // not named here, which leaves the coin tab in front.
  for (const auto* panel : {&m_pMultiShopList, &m_pPanel, &m_pHookSlot, &m_pCoinSlot, &m_pFeedSlot, &m_pAdBuffSlot,
                            &m_pPremiumPopup, &m_pUITitle, &m_pPurchaseBack})
    W::SetShown(*panel, false);
  W::SetShown(m_pUIButtonCoolingOff, KoreanGame());
}

// Steps 11 to 15: the one-shot entry flags other screens set before pushing the page.
void ShopViewController::ApplyEntryFlags() {
  GameSystemGroupBundle& system = _playerVm->PlayerBundle->GameSystemGroup;
  GameInfoGroupBundle& game = _playerVm->PlayerBundle->GameInfo;
  // At most one of needle, coin and feed is taken in a show, in that order. The flag is cleared
  // once its panel is open, so the next show does not open it again.
  if (system.m_flagCheckNeedle) {
    HideBigSaleBanner();
    OpenSubPanel(m_pHookSlot, "Common_Title_Hook_M");
    system.m_flagCheckNeedle = false;
  } else if (system.m_flagCheckCoin) {
    HideBigSaleBanner();
    OpenSubPanel(m_pCoinSlot, "Common_Title_Coin_M_1");
    ShowCoinPackPanel();
    system.m_flagCheckCoin = false;
  } else if (system.m_flagCheckFeed) {
    OpenSubPanel(m_pFeedSlot, "Common_Title_Feed_M");
    ShowFeedPackPanel();
    system.m_flagCheckFeed = false;
    W::SetShown(_feedCoolingOffObj, KoreanGame());
  }
  if (system.m_flagViewShopAD) {
    OpenSubPanel(m_pAdBuffSlot, "Common_Title_Ad_Shop_M");
    system.m_flagViewShopAD = false;
    ReloadAdCounts();
  }
  if (system.m_flagBackNoNeedle) {
    OpenSubPanel(m_pHookSlot, "Common_Title_Hook_M");
    system.m_flagBackNoNeedle = false;
  }
  // A move from the big sale opens the rod grid, kind 1, with the banner above it; the request is
  // cleared at the end so that it works once.
  if (game.BigSaleShopMove) {
    OpenGrid(1, "Common_Title_Big_Sale_M");
    W::SetShown(m_pBigSale, true);
    game.BigSaleChance = 1;
    game.isBigSale = true;
    game.BigSaleShopMove = false;
  }
}

// Hides the lists and shows one panel with the title bar. It does not close a sub-panel that is
// already open; that is left to ResetPanels and CloseSubPanels.
void ShopViewController::OpenSubPanel(const eng::Ref<eng::GameObject>& panel, const char* titleKey) {
  W::SetShown(m_pMultiShop, false);
  W::SetShown(m_pCoinShopList, false);
  W::SetShown(panel, true);
  W::SetShown(m_pUITitle, true);
  SetTitle(titleKey);
}

// Kinds are 1 for rods, 2 for reels, 3 for lures and 4 for lines. Without a grid host the panel
// still opens with its title, just empty.
void ShopViewController::OpenGrid(int kind, const char* titleKey) {
  OpenSubPanel(m_pPanel, titleKey);
  if (m_pGridHost)
    m_pGridHost->SetGrid(kind);
  else
    eng::Log::Info(eng::LogCategory::Contents, "The shop's equipment grid is not built yet");
}

void ShopViewController::SetTitle(const char* key) {
  if (eng::Text* title = m_pUILabelTitle.get()) title->text = BaseFrame::BF_Localization::Instance().GetTextCommon(key);
}

// Uses the player without a check, so call it only after _playerVm has been tested.
void ShopViewController::HideBigSaleBanner() {
  if (_playerVm->PlayerBundle->GameInfo.isBigSale && W::IsShown(m_pBigSale)) W::SetShown(m_pBigSale, false);
}

void ShopViewController::ShowRodRedBean() {
  W::SetShown(m_pRodRedBean, _playerVm && _playerVm->PlayerBundle->PlayerInfoGroup.m_flagRodRedBean);
}

// Also called on the way out, so the top bar does not stay in its M-coin state after the shop is
// left.
void ShopViewController::InitCoinShop() {
  if (BaseUIViewController* bar = TopBar()) bar->m_isShowBCoin = false;
}

// ---- tabs ----

void ShopViewController::Coin_shop_btnAction() {
  ButtonSound();
  ShowTab(true);
  InitCoinShop();
}

void ShopViewController::M_coin_shop_btnAction() {
  ButtonSound();
  ShowTab(false);
  InitMCoinShop();
}

// Each tab has an on and an off picture, and exactly one of each pair is shown. With coinTab true
// these are the coin tab's on picture and the M-coin tab's off picture.
void ShopViewController::ShowTab(bool coinTab) {
  W::SetShown(m_pUITitle, false);
  W::SetShown(m_pCoinShopList, coinTab);
  W::SetShown(m_pMultiShopList, !coinTab);
  W::SetShown(_coinShopBtnOn, coinTab);
  W::SetShown(_mcoinShopBtnOff, coinTab);
  W::SetShown(_coinShopBtnOff, !coinTab);
  W::SetShown(_mcoinShopBtnOn, !coinTab);
}

// ---- sub-panels of the coin list ----

void ShopViewController::Shop_rod_btnAction() {
  ButtonSound();
  OpenGrid(1, "Common_Title_Fishing_Rod_M");
  if (!_playerVm) return;
  // The banner is switched on again here because HideBigSaleBanner takes it away when a sub-panel
  // is left.
  if (_playerVm->PlayerBundle->GameInfo.isBigSale) W::SetShown(m_pBigSale, true);
  PlayerInfoGroupBundle& info = _playerVm->PlayerBundle->PlayerInfoGroup;
  if (info.m_flagRodRedBean) {
    info.m_flagRodRedBean = false;
    _playerVm->SaveRodRedBean();
    ShowRodRedBean();
  }
}

void ShopViewController::Shop_reel_btnAction() {
  ButtonSound();
  OpenGrid(2, "Common_Title_Fishing_Reel_M");
}

void ShopViewController::Shop_lure_btnAction() {
  ButtonSound();
  OpenGrid(3, "Common_Title_Fishing_Lure_M");
}

void ShopViewController::Shop_line_btnAction() {
  ButtonSound();
  OpenGrid(4, "Common_Title_Fishing_Line_M");
}

void ShopViewController::Shop_hook_btnAction() {
  ButtonSound();
  OpenSubPanel(m_pHookSlot, "Common_Title_Hook_M");
}

void ShopViewController::Shop_coin_btnAction() {
  ButtonSound();
  OpenSubPanel(m_pCoinSlot, "Common_Title_Coin_M_1");
  ShowCoinPackPanel();
}

void ShopViewController::Shop_Feed_btnAction() {
  ButtonSound();
  OpenSubPanel(m_pFeedSlot, "Common_Title_Feed_M");
  ShowFeedPackPanel();
  W::SetShown(_feedCoolingOffObj, KoreanGame());
}

void ShopViewController::Shop_Free_Coin_btnAction() {
  ButtonSound();
  OpenSubPanel(m_pAdBuffSlot, "Common_Title_Ad_Shop_M");
  ReloadAdCounts();
}

// ---- the shared OK of the buy confirmations ----

ShopViewController::PurchaseKind ShopViewController::VisiblePurchaseKind() const {
  // The kind of purchase is not stored but read from the visible panel. The coin packs and ad
  // offers are not listed, so with one of those panels alone in front the answer is None.
  if (W::IsShown(m_pPanel)) return PurchaseKind::Equipment;
  if (W::IsShown(m_pHookSlot)) return PurchaseKind::Needle;
  if (W::IsShown(m_pFeedSlot)) return PurchaseKind::Feed;
  if (W::IsShown(m_pMultiShopList)) return PurchaseKind::MCoinItem;
  return PurchaseKind::None;
}

void ShopViewController::popup_ok_btnAction() {
  ButtonSound();
  // Read before the confirmation is closed, because the visible panels are its only source. With
  // None the method returns early and the confirmation stays open.
  const PurchaseKind kind = VisiblePurchaseKind();
  if (kind == PurchaseKind::None) return;
  // Closes the confirmation first, so a notice the purchase opens stands alone.
  FlowNavigationHelper::BackKey();
  // The item or choice numbers used below must have been set before the confirmation is accepted.
  switch (kind) {
    case PurchaseKind::Equipment:
      if (m_pGridHost) m_pGridHost->BuyItem(m_wItemID);
      break;
    case PurchaseKind::Needle: BuyNeedle(m_wNeedleNum); break;
    case PurchaseKind::Feed: BuyFeed(m_wFeedNum); break;
    case PurchaseKind::MCoinItem: BuyBCoin(m_wBCoinNum); break;
    case PurchaseKind::None: break;
  }
}

void ShopViewController::OnPurchase(int flag) { W::SetShown(m_pPurchaseBack, flag != 0); }

// ---- back key ----

bool ShopViewController::SubPanelOpen() const { return !W::IsShown(m_pCoinShopList) && !W::IsShown(m_pMultiShopList); }

bool ShopViewController::InAquariumScene() const {
  // Without an active scene the answer is false, so the callers take the in-game way out.
  const eng::Scene* scene = eng::SceneManager::GetActiveScene();
  return scene && scene->name() == BaseFrame::ToString(eScene::ZR_03_Aqua);
}

void ShopViewController::BackBtnAction() {
  ButtonSound();
  OnBackKey();
}

void ShopViewController::OnBackKey() {
  // The aquarium page under the shop ignores this very back key; without the aquarium under it,
  // the flag would make the aquarium's next real back key be lost.
  if (DataManager::IsPrevPageAqua) DataManager::isShopBackAqua = true;
  // The order of these checks is the order of what lies on top: a popup, the premium offer, an
  // entry panel, a sub-panel, and last the page itself. Each press handles one layer.
  if (BaseFrame::BF_PopupManager::ActivePopup()) return;
  if (!_playerVm) return;
  if (W::IsShown(m_pPremiumPopup)) return Premium_Close_btnAction();
  GameSystemGroupBundle& system = _playerVm->PlayerBundle->GameSystemGroup;
  if (system.m_flagCheckNeedle || system.m_flagCheckCoin) return LeaveFromEntryPanel();
  if (SubPanelOpen()) {
    HideBigSaleBanner();
    // The ad panel has its own way back, which may show an ad first, so it must be tested before
    // the general close.
    if (W::IsShown(m_pAdBuffSlot)) return LeaveAdPanel();
    CloseSubPanels();
    ShowRodRedBean();
    return;
  }
  LeaveShop();
}

void ShopViewController::LeaveFromEntryPanel() {
  GameSystemGroupBundle& system = _playerVm->PlayerBundle->GameSystemGroup;
  // Cleared before leaving, so the next show does not take them for a new request.
  system.m_flagCheckNeedle = false;
  system.m_flagCheckCoin = false;
  InitCoinShop();
  if (InAquariumScene()) {
    FlowNavigationHelper::Pop(this);
    ViewController::OnBackKey();
    return;
  }
  FlowNavigationHelper::ChangeScene(eScene::ZR_02_InGame, ePageUi::InGame_Ui);
}

void ShopViewController::LeaveAdPanel() {
  // A draw of 1 goes straight back. Otherwise an ad is requested and the panels close after a
  // short delay, not at once.
  if (eng::Random::Range(0, 2) == 1) return ADShopBack();
  ZRPlatform::Instance().FBAppEvent_Contents("AdMob_ShopExit");
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::FULL, true);
  Invoke([this] { ADShopBack(); }, kAdShopBackDelay);
}

// Returns to the coin list from any sub-panel. The lists come back last, and with the coin list
// visible SubPanelOpen is false, so the next back key leaves the shop.
void ShopViewController::CloseSubPanels() {
  for (const auto* panel : {&m_pHookSlot, &m_pCoinSlot, &m_pFeedSlot, &m_pAdBuffSlot, &m_pUITitle}) W::SetShown(*panel, false);
  W::SetShown(_mcoinShopBtnOff, true);
  W::SetShown(m_pPanel, false);
  W::SetShown(m_pMultiShop, true);
  W::SetShown(m_pCoinShopList, true);
}

void ShopViewController::ADShopBack() {
  if (_playerVm && _playerVm->PlayerBundle->GameSystemGroup.m_flagViewShopAD) {
    // Cleared before OnBackKey, which can lead back here through LeaveAdPanel; with the flag still
    // set this branch would be taken again.
    _playerVm->PlayerBundle->GameSystemGroup.m_flagViewShopAD = false;
    OnBackKey();
    return;
  }
  CloseSubPanels();
  W::SetShown(_mcoinShopBtnOn, false);
  SetTitle("Common_Title_Shop_M");
}

void ShopViewController::MarkSmeltingReady() {
  const PlayerViewModel& player = *_playerVm;
  // All four slots must hold something other than the basic item. Rod 1003 with reel 2000 is not
  // enough, because the reel is still basic.
  const bool noBaseItem = player.GetEquipRod() != kBaseRod && player.GetEquipReel() != kBaseReel &&
                          player.GetEquipLure() != kBaseLure && player.GetEquipLine() != kBaseLine;
  SmeltingGroupBundle& smelting = _playerVm->PlayerBundle->SmeltingGroup;
  // A finished state is kept, so leaving the shop later cannot set it back.
  if (noBaseItem && smelting.m_flagSmelting != kSmeltingDone) {
    smelting.m_flagSmelting = kSmeltingLeftShop;
    _playerVm->SaveFlagSmelting();
  }
}

void ShopViewController::LeaveShop() {
  MarkSmeltingReady();
  InitCoinShop();
  // There are three ways out, tested in this order: back to the aquarium under the shop, to the
  // multi-ready page if the navigator has it, or to the page named in the top bar.
  if (InAquariumScene()) {
    ViewController::OnBackKey();
    FlowNavigationHelper::Pop(this);
    if (BaseUIViewController* bar = TopBar()) bar->MenuOpenCheck();
    return;
  }
  if (FlowNavigationHelper::HasPage(ePageUi::MultiReady_Ui)) {
    FlowNavigationHelper::ChangeScene(eScene::ZR_02_InGame, ePageUi::MultiReady_Ui);
    return;
  }
  BaseUIViewController* bar = TopBar();
  // Copied by value, as the bar's own string is emptied below. An empty name, or no bar, leads to
  // InGame_Ui.
  const std::string back = bar ? bar->ePageUiString : std::string();
  FlowNavigationHelper::ChangeScene(eScene::ZR_02_InGame, back.empty() ? std::string("InGame_Ui") : back);
  // The name counts for one return only; left in place it would also steer the next exit.
  if (bar) bar->ePageUiString.clear();
}
