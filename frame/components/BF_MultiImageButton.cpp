/*
 * Replaces the button's state change with a colour fade over a list of graphics gathered from its
 * object and children. The list is built at the first fade and then kept.
 */
#include "frame/components/BF_MultiImageButton.h"

#include "engine/core/GameObject.h"
#include "frame/util/Log.h"

namespace BaseFrame {

void BF_MultiImageButton::DoStateTransition(State state, bool instant) {
  if (!gameObject()->activeInHierarchy()) return;
  if (transition != Transition::ColorTint) {
    Log::Error(LogCategory::System, "BF_MultiImageButton supports only the colour-tint transition");
    return;
  }
  // The target graphic acts as a switch here: without one, none of the graphics is tinted.
  if (!targetGraphic) return;
  // The engine's buttons have no selected state, so every state has a colour of the settings.
  const eng::Color tinted = StateColor(state);
  const float seconds = instant ? 0.0f : colors.fadeDuration;
  for (const auto& graphic : Graphics())
    if (graphic) graphic->CrossFadeColor(tinted, seconds, true, true);
}

const std::vector<eng::Ref<eng::Graphic>>& BF_MultiImageButton::Graphics() {
  // Graphics added under the button after this first search are not tinted. Entries are
  // references, which the caller tests before use because a graphic may be gone by then.
  if (!m_graphics) {
    m_graphics.emplace();
    for (eng::Graphic* graphic : gameObject()->GetComponentsInChildren<eng::Graphic>(true))
      m_graphics->emplace_back(graphic);
  }
  return *m_graphics;
}

}  // namespace BaseFrame
