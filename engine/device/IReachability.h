#pragma once

namespace eng {

class IReachability {
public:
  virtual ~IReachability() = default;

  // Whether the device has a network connection at all (not whether a given server answers).
  virtual bool IsReachable() const = 0;
};

}  // namespace eng
