/*
 * Keeps one shared hook set, built on first use, and turns a popup key into translated notice
 * text.
 */
#include "platform/StorePurchaseHooks.h"

#include "frame/localization/BF_Localization.h"

StorePurchaseHooks& StorePurchaseHooks::Installed() {
  static StorePurchaseHooks hooks;
  return hooks;
}

void StorePurchaseHooks::OpenNotice(const std::string& key) {
  BaseFrame::BF_PopupManager::OpenNoticePopup(BaseFrame::BF_Localization::Instance().GetTextPopup(key));
}
