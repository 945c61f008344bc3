/*
 * Demangles a type's name and strips the enclosing scopes from it.
 */
#include "frame/util/ShortTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace BaseFrame {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so std::free must release it; on failure the
  // raw name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments may hold "::" themselves; cut only before the outermost name.
  const auto templateStart = name.find('<');
  // For "A::Box<B::C>" the search starts at '<' and goes backwards, leaving "Box<B::C>".
  const auto lastScope = name.rfind("::", templateStart == std::string::npos ? std::string::npos : templateStart);
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace BaseFrame
