#pragma once
#include <string>
#include <string_view>

namespace eng {

// Percent-encodes everything but the unreserved characters (letters, digits, "-._~"), so an id
// put into an address or a form can never add a separator, a query key or a path step.
std::string PercentEncode(std::string_view text);

}  // namespace eng
