#include "shop/ShopPanelsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "frame/views/UiKit.h"
#include "shop/ShopViewController.h"
#include "shop/ShopWidgets.h"

namespace K = UiKit;
using W = ShopWidgets;

void ShopPanelsLayout::BuildMCoinList(ShopViewController& shop, eng::Transform* root, eng::Vector2 at, eng::Vector2 size) {
  shop.m_pMultiShopList = K::Node("MultiShopList", root, at, size);
}

void ShopPanelsLayout::BuildNeedlePanel(ShopViewController& shop, eng::Transform* root, eng::Vector2 at, eng::Vector2 size) {
  shop.m_pHookSlot = K::Node("HookSlot", root, at, size);
}

void ShopPanelsLayout::BuildCoinPackPanel(ShopViewController& shop, eng::Transform* root, eng::Vector2 at,
                                          eng::Vector2 size) {
  shop.m_pCoinSlot = K::Node("CoinSlot", root, at, size);
  shop.m_pUIButtonCoolingOff = W::Button("CoolingOff", shop.m_pCoinSlot->transform(), "button", "?",
                                         {size.x / 2 - 60, -size.y / 2 + 60}, {88, 88});
}

void ShopPanelsLayout::BuildFeedPanel(ShopViewController& shop, eng::Transform* root, eng::Vector2 at, eng::Vector2 size) {
  shop.m_pFeedSlot = K::Node("FeedSlot", root, at, size);
  shop._feedCoolingOffObj = W::Button("CoolingOff", shop.m_pFeedSlot->transform(), "button", "?",
                                      {size.x / 2 - 60, -size.y / 2 + 60}, {88, 88})->gameObject();
}

void ShopPanelsLayout::BuildAdPanel(ShopViewController& shop, eng::Transform* root, eng::Vector2 at, eng::Vector2 size) {
  shop.m_pAdBuffSlot = K::Node("AdBuffSlot", root, at, size);
}

void ShopPanelsLayout::BuildPremiumOffer(ShopViewController& shop, eng::Transform* root) {
  shop.m_pPremiumPopup = W::Blocker("PremiumPopup", root, 0.55f);
}
