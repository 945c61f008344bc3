#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A named drawing program as materials see it: the properties it reads and its default queue.
// The game registers the shaders it carries; "Sprites/Default" is built in.
class Shader {
 public:
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  Shader(std::string name, std::vector<std::string> properties, int renderQueue = kGeometryQueue)
      : name_(std::move(name)), properties_(std::move(properties)), renderQueue_(renderQueue) {}

  const std::string& name() const { return name_; }
  int renderQueue() const { return renderQueue_; }
  bool HasProperty(std::string_view property) const;

  // Null for a name nobody registered.
  static std::shared_ptr<const Shader> Find(std::string_view name);
  // Replaces a shader of the same name.
  static void Register(std::shared_ptr<const Shader> shader);

 private:
  std::string name_;
  std::vector<std::string> properties_;
  int renderQueue_;
};

}  // namespace eng
