/*
 * Fetches over a real loopback socket from a small server on its own thread. A successful answer
 * must yield its body, while an error status, another scheme or a port where nothing answers must
 * yield an empty result.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/net/HttpFetch.h"

namespace {

using namespace std::chrono_literals;

// Answers one HTTP request on 127.0.0.1 with a canned response.
class OneShotHttpServer {
 public:
  explicit OneShotHttpServer(std::string response) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, so the system picks a free one; getsockname then
    // reads back which, for use in Url.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Listening starts before the constructor returns, so a client may connect even if the thread
    // has not reached accept yet.
    listen(fd_, 1);
    thread_ = std::thread([this, response = std::move(response)] {
      int client = accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      char buffer[2048];
      ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n > 0) request_.assign(buffer, static_cast<std::size_t>(n));
      send(client, response.data(), response.size(), 0);
      close(client);
    });
  }
  ~OneShotHttpServer() {
    // Wakes the thread if it still waits in accept because no request came; otherwise the join
    // would hang. The descriptor is closed after the join, when the thread no longer uses it.
    shutdown(fd_, SHUT_RDWR);
    thread_.join();
    close(fd_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int fd_;
  uint16_t port_ = 0;
  std::thread thread_;
  std::string request_;
};

TEST(HttpFetch, BodyOfASuccessfulAnswer) {
  OneShotHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
  EXPECT_EQ(eng::HttpFetch::Get(server.Url("/page"), 2000ms), "hello");
}

TEST(HttpFetch, ErrorStatusIsAFailure) {
  OneShotHttpServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\ngone");
  EXPECT_FALSE(eng::HttpFetch::Get(server.Url("/missing"), 2000ms));
}

TEST(HttpFetch, OtherSchemesAndDeadHostsFail) {
  EXPECT_FALSE(eng::HttpFetch::Get("file:///etc/passwd", 500ms));
  EXPECT_FALSE(eng::HttpFetch::Get("ftp://127.0.0.1/", 500ms));
  EXPECT_FALSE(eng::HttpFetch::Get("http://127.0.0.1:1/", 500ms));
}

}  // namespace
