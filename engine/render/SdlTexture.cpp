/*
 * Frees the SDL texture unless its renderer has gone first.
 */
#include "engine/render/SdlTexture.h"

#include <SDL.h>

namespace eng {

SdlTexture::~SdlTexture() {
  if (!ownerAlive_.expired()) SDL_DestroyTexture(texture_);
}

}  // namespace eng
