#pragma once
#include <stdexcept>
#include <string>

namespace BaseFrame {

class Util {
 public:
  // The value, or an argument-null error naming it.
  template <class T>
  static const T& CheckNotNull(const T& value, const std::string& name) {
    if (!value) throw std::invalid_argument(name + " must be set");
    return value;
  }
};

}  // namespace BaseFrame
