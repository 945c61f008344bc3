/*
 * Buy hands a product to the store front once the network and sign-in checks pass, while
 * LocalPrice only reads the product list the store already holds.
 */
#include "lobby/LobbyStoreOffer.h"

#include "engine/device/Device.h"
#include "engine/services/Log.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "platform/GoogleIABManager.h"
#include "platform/ZRIPA.h"
#include "platform/ZRPlatform.h"

namespace {

void Notice(const char* key) {
  BaseFrame::BF_PopupManager::OpenNoticePopup(BaseFrame::BF_Localization::Instance().GetTextPopup(key));
}

}  // namespace

bool LobbyStoreOffer::Buy(const std::string& productId) {
  if (!eng::Device::Reachability().IsReachable()) {
    Notice("Popup_9");
    return false;
  }
  if (!ZRPlatform::Instance().Authenticated()) {
    Notice("Popup_58");
    return false;
  }
  eng::Log::Info(eng::LogCategory::Contents, "Lobby offer: buying '" + productId + "'");
  ZRIPA::Instance().InAppBuyItem(productId);
  // True means the request was handed over, not that the purchase succeeded.
  return true;
}

std::optional<std::string> LobbyStoreOffer::LocalPrice(const std::string& productId) {
  // Asking HasInstance first keeps a price lookup from calling Instance() before there is a
  // manager.
  if (!GoogleIABManager::HasInstance()) return std::nullopt;
  const IInAppPurchaser* store = GoogleIABManager::Instance().Purchaser();
  if (!store) return std::nullopt;
  // By id: the store may list fewer products, or in another order, than the game registered.
  for (const ProductDesc& product : store->Products()) {
    // A listed product with an empty price counts as having none, so the caller never gets a blank
    // text.
    if (product.Id == productId && !product.LocalizedPrice.empty()) return product.LocalizedPrice;
  }
  return std::nullopt;
}
