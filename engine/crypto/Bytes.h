#pragma once
#include <cstdint>
#include <vector>

namespace eng {

using Bytes = std::vector<std::uint8_t>;

}  // namespace eng
