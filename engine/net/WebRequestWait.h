#pragma once
#include "engine/net/WebRequest.h"
#include "engine/routine/Waits.h"

namespace eng {

// A routine's wait for a web request: polls it once a frame until it is done.
inline WaitUntil UntilDone(WebRequest& www) {
  return WaitUntil([&www] {
    www.Poll();
    return www.isDone();
  });
}

}  // namespace eng
