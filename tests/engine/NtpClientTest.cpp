/*
 * Checks an NTP client against a fake server on the loopback address. A test hands the server its
 * reply and then queries the server's port. Replies that are absent, too short or of the wrong
 * kind must give an empty result, not a wrong time.
 */
#include <gtest/gtest.h>

#include "engine/net/NtpClient.h"
#include "support/FakeNtpServer.h"

namespace {

using namespace std::chrono_literals;
using test::FakeNtpServer;
using test::NtpReply;

TEST(NtpClient, GoodReplyGivesTheTransmitTime) {
  // The fraction counts in units of 1/2^32 s, so 0x80000000 is half a second and the expected time
  // ends in 500 ms.
  FakeNtpServer server(NtpReply(1798761600, 0x80000000u));
  auto result = eng::NtpClient::Query("127.0.0.1", server.port(), 2000ms);
  ASSERT_TRUE(result);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(result->networkTime.time_since_epoch()).count();
  EXPECT_EQ(ms, 1798761600500LL);
}

TEST(NtpClient, SendsTheClientModeRequest) {
  FakeNtpServer server(NtpReply(1798761600, 0x80000000u));
  eng::NtpClient::Query("127.0.0.1", server.port(), 2000ms);
  server.Join();
  ASSERT_EQ(server.request_.size(), 48u);
  // In bits 00 011 011: leap indicator 0, version 3, mode 3 for a client.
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
    auto clientMode = NtpReply(1798761600, 0x80000000u);
    // Only the mode is wrong here: 3 for a client where a server answers with 4.
    clientMode[0] = 0x1B;
    FakeNtpServer malformed(clientMode);
    EXPECT_FALSE(eng::NtpClient::Query("127.0.0.1", malformed.port(), 1000ms));
  }
  EXPECT_FALSE(eng::NtpClient::Query("", 123, 100ms));
  EXPECT_FALSE(eng::NtpClient::Query("no-such-host.invalid", 123, 100ms));
}

}  // namespace
