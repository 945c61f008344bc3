#pragma once
#include <optional>
#include <string_view>

namespace eng {

// How the local ad network answers load requests: with an ad, with no ad to serve, or with a
// network failure.
enum class AdFill { Fill, NoFill, NetworkError };

// "fill", "no-fill" or "error"; anything else is none.
std::optional<AdFill> ParseAdFill(std::string_view text);

}  // namespace eng
