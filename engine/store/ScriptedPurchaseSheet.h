#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/IPurchaseSheet.h"

namespace eng {

// The headless answer path: each sheet is answered at once with the next queued answer, or the
// standing answer when the queue is empty. Records the products it was shown.
class ScriptedPurchaseSheet : public IPurchaseSheet {
 public:
  explicit ScriptedPurchaseSheet(bool standingAnswer = true) : standingAnswer_(standingAnswer) {}

  void Queue(bool buy) { queued_.push_back(buy); }
  void Show(const StoreProduct& product, std::function<void(bool buy)> answer) override;
  const std::vector<std::string>& Shown() const { return shown_; }

 private:
  bool standingAnswer_;
  std::deque<bool> queued_;
  std::vector<std::string> shown_;
};

}  // namespace eng
