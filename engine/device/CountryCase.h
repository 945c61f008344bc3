#pragma once
#include <string>

namespace eng {

// Phones report network and SIM countries in lower case and the locale's in upper case; the
// desktop stand-ins follow the same habit.
struct CountryCase {
  static std::string Lower(std::string country);
  static std::string Upper(std::string country);
};

}  // namespace eng
