/*
 * Adds to an offset every frame and writes it to the material fetched on Awake.
 */
#include "frame/components/Aurora.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/Renderer.h"

namespace BaseFrame {

void Aurora::Awake() {
  if (auto* renderer = gameObject()->GetComponent<eng::Renderer>()) aMaterial = renderer->material();
}

void Aurora::Update() {
  offset += eng::Time::deltaTime() * (reversed ? kReversedRate : kRate);
  // The horizontal shift is a third of the vertical one: an offset of 0.3 moves the texture by 0.1
  // and 0.3.
  if (aMaterial) aMaterial->mainTextureOffset = {offset / 3.0f, offset};
}

}  // namespace BaseFrame
