#pragma once
#include <string>
#include <typeinfo>

namespace BaseFrame {

// The unqualified C++ name of a type ("BF_App" for BaseFrame::BF_App), for naming objects after it.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace BaseFrame
