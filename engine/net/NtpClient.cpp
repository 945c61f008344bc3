/*
 * Asks a time server for the time with one UDP datagram and turns the answer into a system_clock
 * time point. Query resolves the host, sends the bytes from BuildRequest and hands what it
 * receives to ParseReply. The last two touch no socket, so they work on plain bytes alone.
 */
#include "engine/net/NtpClient.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>

namespace eng {

namespace {

// Seconds from 1900-01-01 (the NTP epoch) to 1970-01-01.
constexpr uint64_t kNtpToUnixSeconds = 2208988800ULL;

// The caller must make sure that at + 3 lies inside the span. The bytes 00 00 01 02 give 258.
uint32_t ReadBigEndian32(std::span<const uint8_t> b, std::size_t at) {
  return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}

// Closes the socket however the query ends.
struct SocketGuard {
  int fd;
  ~SocketGuard() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

std::array<uint8_t, 48> NtpClient::BuildRequest() {
  std::array<uint8_t, 48> request{};
  // In bits 00 011 011: leap indicator 0, version 3, mode 3 (client).
  request[0] = 0x1B;
  return request;
}

std::optional<std::chrono::system_clock::time_point> NtpClient::ParseReply(std::span<const uint8_t> reply) {
  if (reply.size() < 48) return std::nullopt;
  const int mode = reply[0] & 0x07;
  if (mode != 4 && mode != 5) return std::nullopt;  // server or broadcast only
  const uint64_t seconds = ReadBigEndian32(reply, 40);
  const uint64_t fraction = ReadBigEndian32(reply, 44);
  if (seconds == 0) return std::nullopt;  // a server that has not synchronised sends zeros
  // The fraction counts 1/2^32 of a second: 0x80000000 * 1000 >> 32 is 500 ms. The product needs
  // 64 bits.
  const uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
  // Both sides become signed before the subtraction, so a time before 1970 comes out negative
  // instead of wrapping.
  const auto sinceUnix = std::chrono::milliseconds(static_cast<int64_t>(milliseconds) -
                                                   static_cast<int64_t>(kNtpToUnixSeconds * 1000));
  return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceUnix));
}

std::optional<NtpClient::Result> NtpClient::Query(const std::string& host, uint16_t port,
                                                   std::chrono::milliseconds timeout) {
  if (host.empty()) return std::nullopt;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) return std::nullopt;
  sockaddr_storage address{};
  // Copied out so that the lookup result can be freed before the steps below, which may return
  // early.
  std::memcpy(&address, found->ai_addr, found->ai_addrlen);
  socklen_t addressLength = found->ai_addrlen;
  freeaddrinfo(found);

  SocketGuard socketFd{socket(AF_INET, SOCK_DGRAM, 0)};
  if (socketFd.fd < 0) return std::nullopt;
  timeval tv{};
  // 1500 ms becomes 1 s and 500000 us. The limit holds for the send and the receive separately;
  // zero would mean no limit.
  tv.tv_sec = static_cast<long>(timeout.count() / 1000);
  tv.tv_usec = static_cast<long>((timeout.count() % 1000) * 1000);
  setsockopt(socketFd.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(socketFd.fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  // On a UDP socket this sends nothing; it fixes the peer, so recv takes datagrams from that
  // address only.
  if (connect(socketFd.fd, reinterpret_cast<sockaddr*>(&address), addressLength) != 0) return std::nullopt;

  auto buffer = BuildRequest();
  if (send(socketFd.fd, buffer.data(), buffer.size(), 0) != static_cast<ssize_t>(buffer.size())) return std::nullopt;
  std::array<uint8_t, 64> reply{};
  ssize_t received = recv(socketFd.fd, reply.data(), reply.size(), 0);
  if (received < 48) return std::nullopt;
  auto time = ParseReply(std::span<const uint8_t>(reply.data(), static_cast<std::size_t>(received)));
  if (!time) return std::nullopt;
  return Result{*time};
}

}  // namespace eng
