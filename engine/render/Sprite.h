#pragma once
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace eng {

// A named picture ready to draw; the name reads back (cells and pages identify sprites by it).
class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<Texture> texture, Vector2 size, bool placeholder)
      : name_(std::move(name)), texture_(std::move(texture)), size_(size), placeholder_(placeholder) {}

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Vector2 size() const { return size_; }  // pixels, also the native size in canvas units
  // True for the checker drawn in place of a name nobody provides.
  bool isPlaceholder() const { return placeholder_; }

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  Vector2 size_;
  bool placeholder_;
};

}  // namespace eng
