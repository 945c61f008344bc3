#pragma once
#include <cstdint>
#include <functional>

namespace eng {
class GameObject;
}

// The popup hub's buy confirmations the shop opens, each on a fresh common popup with the shop's
// common OK. Registered in the app container by the popup hub; while none is registered the
// shop's buy buttons log one line and open nothing.
class IShopConfirmations {
 public:
  virtual ~IShopConfirmations() = default;

  virtual void OnNeedlePopup(std::uint16_t wNum, std::function<void()> okAction) = 0;
  virtual void OnFeedPopup(std::uint16_t wNum, std::function<void()> okAction) = 0;
  virtual void OnBCoinPopup(std::uint16_t wNum, std::function<void()> okAction) = 0;
  // An equipment cell was tapped: stores the item id and the effect cells in the open shop.
  virtual void OnUIItemEventResult(eng::GameObject* cell, std::function<void()> okAction) = 0;
};
