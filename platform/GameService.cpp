/*
 * Turns the product list from the social network's payments into InAppProduct records, replacing
 * the held list only on a successful answer, and passes the outcome on to the waiting callback.
 */
#include "platform/GameService.h"

#include <algorithm>
#include <utility>

#include "engine/services/Log.h"
#include "platform/FacebookWrapper.h"

// Present but empty, so IsConnectedBilling still answers false.
void GameService::Init() { _inAppProducts = std::vector<InAppProduct>{}; }

void GameService::Login(Callback callback) {
  eng::Log::Info(eng::LogCategory::Service, "Login 시도");
  _authCallback = std::move(callback);
}

void GameService::ConnectBillingToFacebook(FacebookWrapper& facebook, Callback callback) {
  _connectBillingCallback = std::move(callback);
  // The lambda holds a bare this, so the object must outlive the request.
  facebook.RequestProducts([this](bool success, const FBProducts& products) { OnFacebookProducts(success, products); });
}

void GameService::OnFacebookProducts(bool success, const FBProducts& products) {
  if (success) {
    std::vector<FBProduct> ordered = products.data;
    std::sort(ordered.begin(), ordered.end(),
              [](const FBProduct& a, const FBProduct& b) { return a.product_id < b.product_id; });
    std::vector<InAppProduct> converted;
    for (const FBProduct& product : ordered) {
      // Cents become whole units as a float: 499 gives about 4.99.
      converted.push_back({product.product_id, product.price, product.price_currency_code,
                           static_cast<float>(product.price_amount_cents) * 0.01f});
      eng::Log::Info(eng::LogCategory::Service, nlohmann::json(converted.back()).dump());
    }
    _inAppProducts = std::move(converted);
  }
  if (_connectBillingCallback) _connectBillingCallback(success);
}
