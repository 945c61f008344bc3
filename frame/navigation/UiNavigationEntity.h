#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "frame/navigation/UriParameters.h"

namespace BaseFrame {

// Base of a screen or popup of the older navigator (UiNavigation).
class UiNavigationEntity : public eng::Behaviour {
 public:
  std::function<void(eng::Transform*)> onPostClose;  // set by the navigator: hands the view back

  virtual void CloseUi() { PostClose(); }
  virtual bool IsCloseableAsBackKey() { return true; }
  virtual void OpenUri(const std::string& /*uri*/, const UriParameters& /*parameters*/) {}
  virtual void ProcessBackKey() {}

 protected:
  void PostClose() {
    if (onPostClose) onPostClose(transform());
  }
};

}  // namespace BaseFrame
