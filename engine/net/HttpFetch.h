#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace eng {

// One blocking HTTP(S) GET; the body on a 2xx or 3xx answer, nullopt on any failure
// (refused scheme, lookup, connection, time-out, status 400 or more).
class HttpFetch {
 public:
  static std::optional<std::string> Get(const std::string& url, std::chrono::milliseconds timeout);
};

}  // namespace eng
