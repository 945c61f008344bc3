#pragma once
#include <memory>
#include <string>

#include "engine/store/StoreFailureReason.h"
#include "frame/util/ComponentSingleton.h"
#include "platform/IInAppPurchaser.h"

class PlayerViewModel;

// Connects the store once at start, starts purchases and grants what each checked purchase
// names. A purchase is granted once: its transaction is saved with its goods in one write, and
// the store is asked to confirm it only after that write.
class GoogleIABManager : public BaseFrame::ComponentSingleton<GoogleIABManager> {
 public:
  // What the manager works with; InAppInit takes the app container's player and the desktop
  // purchaser for whatever was not set.
  void Setup(std::shared_ptr<PlayerViewModel> player, std::shared_ptr<IInAppPurchaser> purchaser);
  void InAppInit(bool flag);
  void InitializePlatformService();
  void InAppBuyItem(const std::string& productId);
  void PurchaseCurrencyShop(const std::string& productId);

  // A checked purchase, in progress or redelivered: granted by the product it names.
  void SuccessInApp(const VerifiedPurchase& purchase);
  // A native store plug-in's answer to the connection: "true" or "false", or JSON with a boolean
  // "result"; anything else counts as not connected.
  void InAppInitResult_J(const std::string& strResult);
  // A plug-in's test message, checked to be JSON. Only its size and kind are logged: it may carry
  // purchase data.
  void TestFunction(const std::string& strResult);
  void FailInApp();

  IInAppPurchaser* Purchaser() const { return purchaser_.get(); }

  std::string buyinapp;  // product id of the purchase in progress

 private:
  void CallBackConnectBilling(bool _isSuccess);
  void EndPurchase();

  std::shared_ptr<PlayerViewModel> player_;
  std::shared_ptr<IInAppPurchaser> purchaser_;
};
