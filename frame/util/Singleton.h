#pragma once
#include <memory>

namespace BaseFrame {

// A plain service made on first use and kept for the life of the process. Main thread only.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!_instance) _instance = std::make_unique<T>();
    return *_instance;
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> _instance;
};

}  // namespace BaseFrame
