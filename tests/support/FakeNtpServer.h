#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <thread>
#include <vector>

namespace test {

// A one-shot UDP server on 127.0.0.1 that answers the first datagram with the given bytes (or not at all).
class FakeNtpServer {
 public:
  explicit FakeNtpServer(std::vector<uint8_t> reply, bool answer = true) {
    fd_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this, reply = std::move(reply), answer] {
      std::array<uint8_t, 64> buf{};
      sockaddr_in from{};
      socklen_t fromLen = sizeof from;
      timeval tv{2, 0};
      setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
      ssize_t n = recvfrom(fd_, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
      if (n > 0) {
        request_.assign(buf.begin(), buf.begin() + n);
        if (answer) sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLen);
      }
    });
  }
  ~FakeNtpServer() {
    Join();
    close(fd_);
  }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  uint16_t port() const { return port_; }
  std::vector<uint8_t> request_;  // read after Join

 private:
  int fd_;
  uint16_t port_ = 0;
  std::thread thread_;
};

// A server-mode reply whose transmit stamp is the given Unix seconds and NTP fraction.
inline std::vector<uint8_t> NtpReply(uint64_t unixSeconds, uint32_t fraction = 0) {
  std::vector<uint8_t> r(48, 0);
  r[0] = 0x1C;  // version 3, server mode
  auto seconds = static_cast<uint32_t>(unixSeconds + 2208988800ULL);
  for (int i = 0; i < 4; ++i) {
    r[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
    r[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
  }
  return r;
}

}  // namespace test
