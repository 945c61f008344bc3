/*
 * Changes case byte by byte; the cast to unsigned char matters because tolower and toupper are
 * undefined for negative values other than EOF.
 */
#include "engine/device/CountryCase.h"

#include <cctype>

namespace eng {

std::string CountryCase::Lower(std::string country) {
  for (char& c : country) c = char(std::tolower(static_cast<unsigned char>(c)));
  return country;
}

std::string CountryCase::Upper(std::string country) {
  for (char& c : country) c = char(std::toupper(static_cast<unsigned char>(c)));
  return country;
}

}  // namespace eng
