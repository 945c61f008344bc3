#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FBProduct.h"
#include "platform/InAppProduct.h"

class FacebookWrapper;

// The framework's own games-service object. The live sign-in goes through ZRPlatform; this one
// keeps the product list the social network's payments would give.
class GameService {
 public:
  using Callback = std::function<void(bool success)>;

  bool IsWorking = false;

  void Init();
  // Keeps the callback; the framework's sign-in never answers it.
  void Login(Callback callback);
  bool IsConnectedBilling() const { return _inAppProducts && !_inAppProducts->empty(); }
  const std::optional<std::vector<InAppProduct>>& GetInAppProducts() const { return _inAppProducts; }
  std::string PlayerPicture() const { return {}; }
  // Asks the social network for its products; its answer goes to OnFacebookProducts.
  void ConnectBillingToFacebook(FacebookWrapper& facebook, Callback callback);
  // Success: the products ordered by id, each logged as one JSON line; the callback in every case.
  void OnFacebookProducts(bool success, const FBProducts& products);

 private:
  Callback _authCallback;
  Callback _connectBillingCallback;
  std::optional<std::vector<InAppProduct>> _inAppProducts;
};
