#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace BaseFrame {

// A button whose state tint goes to every graphic under it, not only its target graphic.
class BF_MultiImageButton : public eng::Button {
 protected:
  void DoStateTransition(State state, bool instant) override;

 private:
  const std::vector<eng::Ref<eng::Graphic>>& Graphics();

  std::optional<std::vector<eng::Ref<eng::Graphic>>> m_graphics;  // collected on first use
};

}  // namespace BaseFrame
