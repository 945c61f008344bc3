#pragma once
#include <memory>

#include "engine/render/Texture.h"

struct SDL_Texture;

namespace eng {

// An SDL texture; freed with its renderer, so it only destroys itself while that renderer lives.
class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, int width, int height, const void* owner, std::weak_ptr<void> ownerAlive)
      : Texture(width, height, owner), texture_(texture), ownerAlive_(std::move(ownerAlive)) {}
  ~SdlTexture() override;

  SDL_Texture* native() const { return texture_; }

 private:
  SDL_Texture* texture_;
  std::weak_ptr<void> ownerAlive_;
};

}  // namespace eng
