#pragma once
#include <chrono>
#include <cstdint>
#include <array>
#include <optional>
#include <span>
#include <string>

namespace eng {

// One blocking SNTP query over UDP (run it off the main thread).
class NtpClient {
 public:
  struct Result {
    std::chrono::system_clock::time_point networkTime;
  };

  // Asks host:port once; nullopt on a failed lookup, socket error, time-out or a malformed reply.
  static std::optional<Result> Query(const std::string& host, uint16_t port, std::chrono::milliseconds timeout);

  // The 48-byte client request: leap indicator 0, version 3, client mode.
  static std::array<uint8_t, 48> BuildRequest();
  // Reads the transmit time stamp of a 48-byte reply; nullopt when the reply is short or not from a server.
  static std::optional<std::chrono::system_clock::time_point> ParseReply(std::span<const uint8_t> reply);
};

}  // namespace eng
