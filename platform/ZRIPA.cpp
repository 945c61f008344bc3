/*
 * Passes purchases on to the store manager, raising the purchase backdrop first when one is
 * installed.
 */
#include "platform/ZRIPA.h"

#include "platform/GoogleIABManager.h"
#include "platform/StorePurchaseHooks.h"

void ZRIPA::Init() { GoogleIABManager::Instance().InAppInit(false); }

void ZRIPA::InAppBuyItem(const std::string& _strItemID) {
  if (const auto& backdrop = StorePurchaseHooks::Installed().purchaseBackdrop) backdrop(true);
  GoogleIABManager::Instance().InAppBuyItem(_strItemID);
}
