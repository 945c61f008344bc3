#pragma once
#include <string>

#include "frame/util/Singleton.h"

// The one entry through which screens buy a store product.
class ZRIPA : public BaseFrame::Singleton<ZRIPA> {
 public:
  // Once, from the title's last step: connects the store, which redelivers unconfirmed purchases.
  void Init();
  // Screens check reachability and the signed-in user before they call this.
  void InAppBuyItem(const std::string& _strItemID);
};
