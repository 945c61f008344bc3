#pragma once
#include <functional>
#include <memory>

namespace BaseFrame {

// A back-key handler of the older navigator. It is a handle so that the one registered can be
// found again to unregister it.
using BackEvent = std::shared_ptr<const std::function<void()>>;

inline BackEvent MakeBackEvent(std::function<void()> handler) {
  return std::make_shared<const std::function<void()>>(std::move(handler));
}

}  // namespace BaseFrame
