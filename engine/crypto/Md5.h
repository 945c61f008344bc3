#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// MD5 as 32 lowercase hex digits. Used for store entry names and value checks, not for security.
class Md5 {
 public:
  static std::string Hex(std::span<const std::uint8_t> data);
  static std::string Hex(std::string_view text);
};

}  // namespace eng
