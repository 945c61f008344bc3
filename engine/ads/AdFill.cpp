/*
 * Maps a setting's text to a fill mode by exact, case-sensitive match: "Fill" gives none.
 */
#include "engine/ads/AdFill.h"

namespace eng {

std::optional<AdFill> ParseAdFill(std::string_view text) {
  if (text == "fill") return AdFill::Fill;
  if (text == "no-fill") return AdFill::NoFill;
  if (text == "error") return AdFill::NetworkError;
  return std::nullopt;
}

}  // namespace eng
