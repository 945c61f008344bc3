#pragma once
#include <string>
#include <string_view>

namespace eng {

// Which links the game may hand to the system: http, https and market links of the form
// scheme://host[:port][/path][?query][#fragment], printable ASCII only, no user info.
class LinkRule {
public:
  static constexpr std::size_t kMaxLength = 2048;

  // False with a short reason when the link is refused.
  static bool Allows(std::string_view url, std::string& reason);
  // The link as it may appear in a log line: control characters replaced, long links cut.
  static std::string Printable(std::string_view url);

private:
  static bool IsValidAuthority(std::string_view authority, std::string& reason);
  static bool IsValidRest(std::string_view rest, std::string& reason);
};

}  // namespace eng
