#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "frame/navigation/UriParameters.h"

namespace BaseFrame {

// A screen the navigator can push: it may be opened by a URI, asked about the back key, and told
// when it goes behind another screen or comes back to the front.
class FlowNavigationUiEntity : public eng::Behaviour {
 public:
  virtual void OpenUri(const std::string& /*uri*/, const UriParameters& /*parameters*/) {}
  virtual bool IsCloseableAsBackKey() { return true; }
  virtual void OnBackKey() {}
  // closedEntityName: the screen whose closing brought this one back.
  virtual void OnForeground(const std::string& /*closedEntityName*/) {}
  virtual void OnBackground() {}
};

}  // namespace BaseFrame
