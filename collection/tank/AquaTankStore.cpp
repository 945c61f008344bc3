/*
 * Looks up a tank's price and starts its purchase, both by the product id made from the tank
 * number.
 */
#include "collection/tank/AquaTankStore.h"

#include "engine/services/Log.h"
#include "frame/localization/BF_Localization.h"
#include "frame/util/BF_Util.h"
#include "platform/GoogleIABManager.h"
#include "platform/IInAppPurchaser.h"
#include "platform/ZRIPA.h"
#include "platform/ZRPlatform.h"

// Whichever piece is missing, be it the network, the purchaser, the product or its price, the
// purchase title is returned, so callers need no fallback.
std::string AquaTankStore::PriceText(int tank) {
  std::string text = BaseFrame::BF_Localization::Instance().GetTextCommon("Common_Title_Purchase_M");
  if (!BaseFrame::BF_Util::CheckConnectNetwork(false)) return text;
  const IInAppPurchaser* store = GoogleIABManager::Instance().Purchaser();
  if (!store) return text;
  for (const ProductDesc& product : store->Products()) {
    if (product.Id == ProductId(tank) && !product.LocalizedPrice.empty()) return product.LocalizedPrice;
  }
  return text;
}

// True means the purchase was handed to ZRIPA, not that the tank is owned yet. notice is called
// untested, so it must not be empty.
bool AquaTankStore::Buy(int tank, const std::function<void(const std::string& key)>& notice) {
  if (!BaseFrame::BF_Util::CheckConnectNetwork(false)) {
    notice("Popup_9");
    return false;
  }
  if (!ZRPlatform::Instance().Authenticated()) {
    notice("Popup_58");
    return false;
  }
  eng::Log::Info(eng::LogCategory::Service, "Aquarium: buying " + ProductId(tank));
  ZRIPA::Instance().InAppBuyItem(ProductId(tank));
  return true;
}
