#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/store/IPurchaseSheet.h"

namespace eng {

class GameObject;
class Button;

// The store's purchase sheet drawn over the game with the interface kit: the product's title,
// description and price, Buy and Cancel. It lives on its own canvas above every screen and
// survives scene changes until answered.
class PurchaseSheetOverlay : public IPurchaseSheet {
 public:
  static constexpr int kSortingOrder = 32000;  // above every page, popup and fade of the game

  ~PurchaseSheetOverlay() override;

  void Show(const StoreProduct& product, std::function<void(bool buy)> answer) override;
  // The open sheet's buttons (null when none is open), for a scripted run to press.
  Button* BuyButton() const { return buy_.get(); }
  Button* CancelButton() const { return cancel_.get(); }
  bool IsOpen() const { return static_cast<bool>(root_); }

 private:
  void Answer(bool buy);

  Ref<GameObject> root_;
  Ref<Button> buy_;
  Ref<Button> cancel_;
  std::function<void(bool buy)> answer_;
};

}  // namespace eng
