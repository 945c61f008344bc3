#include "shop/ShopServiceHooks.h"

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
  return BaseFrame::FlowNavigationHelper::GetPageViewController<ShopViewController>(BaseFrame::ePageUi::Shop_Ui);
}

}  // namespace

void ShopServiceHooks::PurchaseBackdrop(bool on) {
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
  auto redraw = [](eAdCoolDown kind) {
    if (ShopViewController* shop = OpenShop()) shop->SetAdTimeText(kind);
  };
  ZRADs::Instance().m_AdCombine->hooks.refreshShopAdLabel = redraw;
  if (BaseFrame::BF_App::HasInstance()) BaseFrame::BF_App::Instance().timers().hooks.refreshShopAdLabel = redraw;
}
