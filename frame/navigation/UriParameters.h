#pragma once
#include <any>
#include <vector>

namespace BaseFrame {

// The values a navigation request hands to the screen or scene it opens (empty: none).
using UriParameters = std::vector<std::any>;

}  // namespace BaseFrame
