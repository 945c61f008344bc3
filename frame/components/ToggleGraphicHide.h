#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/ListenerToken.h"
#include "engine/ui/Toggle.h"

namespace BaseFrame {

// Shows its toggle's check graphic's object while on and hides it while off.
class ToggleGraphicHide : public eng::Behaviour {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Ref<eng::Toggle> _toggle;
  eng::ListenerToken _listener;
};

}  // namespace BaseFrame
