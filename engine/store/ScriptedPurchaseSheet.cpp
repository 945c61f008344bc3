/*
 * Settles each sheet inside Show itself; a queued answer is taken off before the callback runs, so
 * a nested Show does not reuse it.
 */
#include "engine/store/ScriptedPurchaseSheet.h"

namespace eng {

void ScriptedPurchaseSheet::Show(const StoreProduct& product, std::function<void(bool buy)> answer) {
  shown_.push_back(product.id);
  bool buy = standingAnswer_;
  if (!queued_.empty()) {
    buy = queued_.front();
    queued_.pop_front();
  }
  answer(buy);
}

}  // namespace eng
