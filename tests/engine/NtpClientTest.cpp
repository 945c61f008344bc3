#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/net/NtpClient.h"

namespace {

using namespace std::chrono_literals;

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

// A server reply whose transmit stamp is 2027-01-01T00:00:00.5Z.
std::vector<uint8_t> GoodReply() {
  std::vector<uint8_t> r(48, 0);
  r[0] = 0x1C;  // version 3, server mode
  uint32_t seconds = static_cast<uint32_t>(1798761600ULL + 2208988800ULL);
  uint32_t fraction = 0x80000000u;
  for (int i = 0; i < 4; ++i) {
    r[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
    r[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
  }
  return r;
}

TEST(NtpClient, GoodReplyGivesTheTransmitTime) {
  FakeNtpServer server(GoodReply());
  auto result = eng::NtpClient::Query("127.0.0.1", server.port(), 2000ms);
  ASSERT_TRUE(result);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(result->networkTime.time_since_epoch()).count();
  EXPECT_EQ(ms, 1798761600500LL);
}

TEST(NtpClient, SendsTheClientModeRequest) {
  FakeNtpServer server(GoodReply());
  eng::NtpClient::Query("127.0.0.1", server.port(), 2000ms);
  server.Join();
  ASSERT_EQ(server.request_.size(), 48u);
  EXPECT_EQ(server.request_[0], 0x1B);
  EXPECT_TRUE(std::all_of(server.request_.begin() + 1, server.request_.end(), [](uint8_t b) { return b == 0; }));
}

TEST(NtpClient, SilentShortOrMalformedRepliesGiveNothing) {
  {
    FakeNtpServer silent({}, false);
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(eng::NtpClient::Query("127.0.0.1", silent.port(), 300ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  }
  {
    FakeNtpServer shortReply(std::vector<uint8_t>(20, 0x1C));
    EXPECT_FALSE(eng::NtpClient::Query("127.0.0.1", shortReply.port(), 1000ms));
  }
  {
    auto clientMode = GoodReply();
    clientMode[0] = 0x1B;
    FakeNtpServer malformed(clientMode);
    EXPECT_FALSE(eng::NtpClient::Query("127.0.0.1", malformed.port(), 1000ms));
  }
  EXPECT_FALSE(eng::NtpClient::Query("", 123, 100ms));
  EXPECT_FALSE(eng::NtpClient::Query("no-such-host.invalid", 123, 100ms));
}

}  // namespace
