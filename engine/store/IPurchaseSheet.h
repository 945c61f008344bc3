#pragma once
#include <functional>

#include "engine/store/StoreProduct.h"

namespace eng {

// The store's own confirmation of a purchase: Buy or Cancel, answered once.
class IPurchaseSheet {
 public:
  virtual ~IPurchaseSheet() = default;
  virtual void Show(const StoreProduct& product, std::function<void(bool buy)> answer) = 0;
};

}  // namespace eng
