#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace eng {

// A named picture ready to draw; the name reads back (cells and pages identify sprites by it).
// A drawn sprite may be made with only its size and the way to draw it: its pixels are drawn the
// first time something asks for its texture, so a page built and never drawn (headless) costs none.
class Sprite {
 public:
  using Drawing = std::function<std::shared_ptr<Texture>()>;

  Sprite(std::string name, std::shared_ptr<Texture> texture, Vector2 size, bool placeholder)
      : name_(std::move(name)), texture_(std::move(texture)), size_(size), placeholder_(placeholder) {}
  Sprite(std::string name, Drawing drawing, Vector2 size)
      : name_(std::move(name)), drawing_(std::move(drawing)), size_(size), placeholder_(false) {}

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture>& texture() const {
    if (drawing_) {
      texture_ = drawing_();
      drawing_ = nullptr;
    }
    return texture_;
  }
  Vector2 size() const { return size_; }  // pixels, also the native size in canvas units
  // True for the checker drawn in place of a name nobody provides.
  bool isPlaceholder() const { return placeholder_; }

 private:
  std::string name_;
  mutable Drawing drawing_;
  mutable std::shared_ptr<Texture> texture_;
  Vector2 size_;
  bool placeholder_;
};

}  // namespace eng
