#pragma once
#include "shop/IShopConfirmations.h"

// The shop's buy confirmations, each on a fresh common popup.
class HubShopConfirmations : public IShopConfirmations {
 public:
  void OnNeedlePopup(std::uint16_t wNum, std::function<void()> okAction) override;
  void OnFeedPopup(std::uint16_t wNum, std::function<void()> okAction) override;
  void OnBCoinPopup(std::uint16_t wNum, std::function<void()> okAction) override;
  void OnUIItemEventResult(eng::GameObject* cell, std::function<void()> okAction) override;
};
