#pragma once

namespace BaseFrame {

// The navigator's layers, back to front; Custom screens go on the navigator itself.
enum class UiLayer { Page = 0, Popup = 1, System = 2, Custom = 3 };

}  // namespace BaseFrame
