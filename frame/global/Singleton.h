#pragma once
#include <memory>

// The product-level services' singleton (the ZR classes); it behaves like BaseFrame::Singleton.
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
