#include "engine/device/LinkRule.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace eng {

namespace {

bool Refuse(std::string& reason, std::string text) {
  reason = std::move(text);
  return false;
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// RFC 3986 path, query and fragment characters, less the quote that some openers mishandle.
bool IsPlainUrlCharacter(char c) {
  static constexpr std::string_view kMarks = "-._~!$&()*+,;=:@/?";
  return IsAlnum(c) || kMarks.find(c) != std::string_view::npos;
}

bool IsValidHostName(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  std::size_t start = 0;
  while (start <= host.size()) {
    std::size_t end = std::min(host.find('.', start), host.size());
    std::string_view label = host.substr(start, end - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    if (!std::all_of(label.begin(), label.end(), [](char c) { return IsAlnum(c) || c == '-'; })) return false;
    start = end + 1;
  }
  return true;
}

bool IsValidIpv6Literal(std::string_view host) {
  if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
  std::string_view inner = host.substr(1, host.size() - 2);
  return inner.find(':') != std::string_view::npos &&
         std::all_of(inner.begin(), inner.end(), [](char c) { return IsHex(c) || c == ':' || c == '.'; });
}

}  // namespace

bool LinkRule::Allows(std::string_view url, std::string& reason) {
  if (url.empty()) return Refuse(reason, "empty link");
  if (url.size() > kMaxLength) return Refuse(reason, "longer than 2048 characters");
  for (char c : url) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f) return Refuse(reason, "contains a space, control or non-ASCII character");
  }
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
    return Refuse(reason, "has no scheme");
  }
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https" && scheme != "market") {
    return Refuse(reason, "scheme '" + Printable(scheme) + "' is not allowed");
  }
  std::string_view afterScheme = url.substr(colon + 1);
  if (afterScheme.substr(0, 2) != "//") return Refuse(reason, "must be " + scheme + "://...");
  std::string_view rest = afterScheme.substr(2);
  std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  return IsValidAuthority(rest.substr(0, authorityEnd), reason) && IsValidRest(rest.substr(authorityEnd), reason);
}

std::string LinkRule::Printable(std::string_view url) {
  std::string text(url.substr(0, 200));
  for (char& c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = '?';
  }
  return url.size() > 200 ? text + "..." : text;
}

bool LinkRule::IsValidAuthority(std::string_view authority, std::string& reason) {
  if (authority.empty()) return Refuse(reason, "has no host");
  if (authority.find('@') != std::string_view::npos) return Refuse(reason, "user info is not allowed");
  std::string_view host = authority;
  std::size_t portColon = authority.rfind(':');
  if (portColon != std::string_view::npos && authority.find(']', portColon) == std::string_view::npos) {
    std::string_view port = authority.substr(portColon + 1);
    bool digits = !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoi(std::string(port)) > 65535) return Refuse(reason, "bad port");
    host = authority.substr(0, portColon);
  }
  if (!IsValidHostName(host) && !IsValidIpv6Literal(host)) return Refuse(reason, "bad host");
  return true;
}

bool LinkRule::IsValidRest(std::string_view rest, std::string& reason) {
  bool inFragment = false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    char c = rest[i];
    if (c == '%') {
      if (i + 2 >= rest.size() || !IsHex(rest[i + 1]) || !IsHex(rest[i + 2])) {
        return Refuse(reason, "bad percent escape");
      }
      i += 2;
    } else if (c == '#') {
      if (inFragment) return Refuse(reason, "two fragments");
      inFragment = true;
    } else if (!IsPlainUrlCharacter(c)) {
      return Refuse(reason, std::string("character '") + c + "' is not allowed");
    }
  }
  return true;
}

}  // namespace eng
