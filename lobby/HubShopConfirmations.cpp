/*
 * Each confirmation spawns its own common popup and passes its arguments, with the okAction
 * callback, to that popup's method of the same name.
 */
#include "lobby/HubShopConfirmations.h"

#include <utility>

#include "frame/navigation/BF_PopupManager.h"
#include "lobby/PopupUiViewController.h"

// SpawnCommonPopup may return null; then no question is shown and okAction is dropped without
// being called. The same holds for the other three.
void HubShopConfirmations::OnNeedlePopup(std::uint16_t wNum, std::function<void()> okAction) {
  if (auto* popup = BaseFrame::BF_PopupManager::SpawnCommonPopup()) popup->OnNeedlePopup(wNum, std::move(okAction));
}

void HubShopConfirmations::OnFeedPopup(std::uint16_t wNum, std::function<void()> okAction) {
  if (auto* popup = BaseFrame::BF_PopupManager::SpawnCommonPopup()) popup->OnFeedPopup(wNum, std::move(okAction));
}

void HubShopConfirmations::OnBCoinPopup(std::uint16_t wNum, std::function<void()> okAction) {
  if (auto* popup = BaseFrame::BF_PopupManager::SpawnCommonPopup()) popup->OnBCoinPopup(wNum, std::move(okAction));
}

void HubShopConfirmations::OnUIItemEventResult(eng::GameObject* cell, std::function<void()> okAction) {
  if (auto* popup = BaseFrame::BF_PopupManager::SpawnCommonPopup())
    popup->OnUIItemEventResult(cell, std::move(okAction));
}
