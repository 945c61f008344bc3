#pragma once
#include <array>
#include <string_view>

// The network countries whose players must agree to the privacy policy before playing.
enum class EUCountry { GR, NL, DK, DE, LV, RO, LU, LT, MT, BE, BG, SE, ES, SK, SI, IE, EE, GB, AT, IT, CZ, HR, CY, PT, PL, FR, FI, HU, IS, NO, LI, MAX };

inline constexpr std::array<std::string_view, static_cast<std::size_t>(EUCountry::MAX)> kEUCountryNames = {
    "GR", "NL", "DK", "DE", "LV", "RO", "LU", "LT", "MT", "BE", "BG", "SE", "ES", "SK", "SI", "IE",
    "EE", "GB", "AT", "IT", "CZ", "HR", "CY", "PT", "PL", "FR", "FI", "HU", "IS", "NO", "LI"};
