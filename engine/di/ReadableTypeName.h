#pragma once
#include <string>
#include <typeindex>

namespace eng {

// The C++ spelling of a type ("game::PlayerViewModel"), for error messages.
std::string ReadableTypeName(std::type_index type);

}  // namespace eng
