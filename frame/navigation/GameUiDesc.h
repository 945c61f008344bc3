#pragma once
#include <string>

#include "frame/navigation/UriParameters.h"
#include "frame/navigation/eGameUi.h"

namespace BaseFrame {

// One screen on the older navigator's stack, with what it was opened with.
struct GameUiDesc {
  eGameUi uiType = eGameUi::Null;
  std::string uri;
  UriParameters uriParams;
};

}  // namespace BaseFrame
