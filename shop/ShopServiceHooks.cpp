/*
 * Connects the store, ad and timer services to the shop page through callbacks, so they need not
 * hold the page. Each shop callback looks the page up when it runs and does nothing without one.
 * Installing again overwrites the same slots.
 */
#include "shop/ShopServiceHooks.h"

#include "collection/aquarium/AquaSlotManager.h"
#include "engine/core/GameObject.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "platform/StorePurchaseHooks.h"
#include "platform/ZRADCombine.h"
#include "platform/ZRADs.h"
#include "shop/ShopViewController.h"

namespace {

ShopViewController* OpenShop() {
  // May give null, so callers test the result on each call and do not keep it.
  return BaseFrame::FlowNavigationHelper::GetPageViewController<ShopViewController>(BaseFrame::ePageUi::Shop_Ui);
}

}  // namespace

void ShopServiceHooks::PurchaseBackdrop(bool on) {
  // The shop comes first; the in-game page gets the call only without a shop page and while it is
  // active.
  if (ShopViewController* shop = OpenShop()) return shop->OnPurchase(on ? 1 : 0);
  InGameViewController* inGame = InGameSceneController::Resolve<InGameViewController>();
  if (inGame && inGame->gameObject()->activeInHierarchy()) inGame->OnPurchase(on);
}

void ShopServiceHooks::InstallStoreHooks() {
  StorePurchaseHooks& store = StorePurchaseHooks::Installed();
  store.purchaseBackdrop = &PurchaseBackdrop;
  store.refreshShopFirstPurchaseMarks = [] {
    if (ShopViewController* shop = OpenShop()) shop->SetInAppEventCheck();
  };
}

void ShopServiceHooks::InstallAdHooks() {
  // Captures nothing, so the same callback can be copied into both hook sets.
  auto redraw = [](eAdCoolDown kind) {
    if (ShopViewController* shop = OpenShop()) shop->SetAdTimeText(kind);
  };
  ZRADCombineHooks& front = ZRADs::Instance().m_AdCombine->hooks;
  front.refreshShopAdLabel = redraw;
  // The feed offer's reward goes to the aquarium's stock, saved with it.
  front.addFishFood = [](int amount) {
    if (AquaSlotManager::HasInstance()) AquaSlotManager::Instance().AddFishFood(amount);
  };
  if (BaseFrame::BF_App::HasInstance()) BaseFrame::BF_App::Instance().timers().hooks.refreshShopAdLabel = redraw;
}
