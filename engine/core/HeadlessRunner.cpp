#include "engine/core/HeadlessRunner.h"

#include "engine/core/Engine.h"

namespace eng {

int HeadlessRunner::Run(int frames) {
  int run = 0;
  while (run < frames && !Engine::Get().quitRequested()) {
    Engine::Get().Step(delta_);
    ++run;
  }
  return run;
}

}  // namespace eng
