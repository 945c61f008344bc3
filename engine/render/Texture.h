#pragma once

namespace eng {

// A picture uploaded to one renderer. Only the renderer that created it can draw it.
class Texture {
 public:
  Texture(int width, int height, const void* owner) : width_(width), height_(height), owner_(owner) {}
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const void* owner() const { return owner_; }

 private:
  int width_, height_;
  const void* owner_;
};

}  // namespace eng
