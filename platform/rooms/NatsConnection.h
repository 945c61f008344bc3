#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/rooms/RoomCredentials.h"

struct __natsConnection;
struct __natsSubscription;

// One connection to the NATS broker, for the game's room client and the matchmaker alike.
// Handlers run on the client library's threads: whoever installs one hands its work on.
class NatsConnection {
 public:
  using MessageHandler = std::function<void(const std::string& subject, std::vector<std::uint8_t> data)>;
  using EventHandler = std::function<void(const std::string& what)>;

  struct Options {
    std::string name;              // shown in the broker's log and advisories
    bool noEcho = true;            // never receive what this connection publishes
    int connectTimeoutMs = 2000;
    int pingIntervalMs = 2000;     // with 2 pings out, a dead broker is noticed within about 6 s
    int maxReconnect = 5;
    EventHandler onDisconnected;   // the link dropped; the client tries again
    EventHandler onReconnected;
    EventHandler onClosed;         // given up: nothing more comes
    EventHandler onAsyncError;     // e.g. the broker refused a publication
  };

  // A subscription that ends when the handle goes.
  class Subscription {
   public:
    struct Box;  // the handler and the signal that the library is done with it
    ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

   private:
    friend class NatsConnection;
    Subscription() = default;
    __natsSubscription* sub_ = nullptr;
    Box* box_ = nullptr;
  };

  // Blocks up to the connect time-out. Empty, with `error` saying why (never the password),
  // when the broker cannot be reached or refuses the login.
  static std::unique_ptr<NatsConnection> Connect(const RoomCredentials& credentials, Options options,
                                                 std::string& error);
  ~NatsConnection();
  NatsConnection(const NatsConnection&) = delete;
  NatsConnection& operator=(const NatsConnection&) = delete;

  bool IsConnected() const;
  // Buffered; false, with a log line, when the connection cannot take it.
  bool Publish(const std::string& subject, std::span<const std::uint8_t> data);
  bool Publish(const std::string& subject, const std::string& text);
  std::unique_ptr<Subscription> Subscribe(const std::string& subject, MessageHandler handler);
  std::unique_ptr<Subscription> QueueSubscribe(const std::string& subject, const std::string& queue,
                                               MessageHandler handler);
  // Waits until the broker has seen everything published so far; false on time-out.
  bool Flush(int timeoutMs);
  std::string LastError() const;

 private:
  struct Callbacks;
  NatsConnection(__natsConnection* connection, std::unique_ptr<Callbacks> callbacks);
  std::unique_ptr<Subscription> MakeSubscription(const std::string& subject, const std::string* queue,
                                                 MessageHandler handler);

  __natsConnection* connection_;
  std::unique_ptr<Callbacks> callbacks_;
};
