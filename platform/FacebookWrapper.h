#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "platform/FBProduct.h"
#include "platform/FBPurchaseParam.h"

// The social network: not part of this game's services, so never logged in and never answering.
// Callers rely on the operations being there and doing nothing.
class FacebookWrapper : public eng::Behaviour {
 public:
  using ProductsCallback = std::function<void(bool success, const FBProducts& products)>;

  std::string PlayerId;
  std::string PlayerName;
  std::string PlayerPicture;

  bool IsLoggedIn() const { return false; }
  void Login(std::function<void(bool)>) {}
  void RequestProducts(ProductsCallback) {}
  void Purchase(const std::string&, std::function<void(bool)>) {}
  void LogPurchase(const FBPurchaseParam&) {}
  void LogAppEvent(const std::string&, int) {}
};
