/*
 * Wraps the NATS C client in owning C++ objects. Connect turns Options into library options and
 * routes the library's connection events to the handlers in them, while subscriptions copy each
 * message out and pass it to a MessageHandler. The library holds raw pointers to heap objects made
 * here, Callbacks for a connection and Box for a subscription. Each destructor therefore ends the
 * library's use first, waits for its final callback, and only then frees the object.
 */
#include "platform/rooms/NatsConnection.h"

#include <nats/nats.h>

#include <chrono>
#include <future>

#include "engine/services/Log.h"

// Allocated on its own so that its address, which the library keeps as the closure, stays the same
// for the life of the subscription.
struct NatsConnection::Subscription::Box {
  MessageHandler handler;
  std::promise<void> closed;
};

namespace {

// Bounds the wait in both destructors, the connection's as well as the subscription's, so either
// can block its thread for up to a second.
constexpr auto kSubscriptionCloseWait = std::chrono::seconds(1);

using HandlerBox = NatsConnection::Subscription::Box;

void OnMessage(natsConnection*, natsSubscription*, natsMsg* msg, void* closure) {
  auto* box = static_cast<HandlerBox*>(closure);
  const auto* data = reinterpret_cast<const std::uint8_t*>(natsMsg_GetData(msg));
  // The callback owns msg, and its data goes with it, so the bytes and the subject are copied
  // before natsMsg_Destroy and the handler gets only the copies.
  std::vector<std::uint8_t> bytes(data, data + natsMsg_GetDataLength(msg));
  const std::string subject = natsMsg_GetSubject(msg);
  natsMsg_Destroy(msg);
  box->handler(subject, std::move(bytes));
}

void OnSubscriptionClosed(void* closure) { static_cast<HandlerBox*>(closure)->closed.set_value(); }

// The library keeps its last error per thread, so this must run on the thread whose call failed,
// before another library call there replaces the error. The detail is added only when it says more
// than the status text.
std::string StatusText(natsStatus status) {
  const char* last = nats_GetLastError(nullptr);
  std::string text = natsStatus_GetText(status);
  if (last && *last && text != last) text += ": " + std::string(last);
  return text;
}

}  // namespace

struct NatsConnection::Callbacks {
  Options options;
  std::promise<void> closed;

  static void Disconnected(natsConnection*, void* self) { Fire(self, &Options::onDisconnected, "disconnected"); }
  static void Reconnected(natsConnection*, void* self) { Fire(self, &Options::onReconnected, "reconnected"); }
  static void Closed(natsConnection*, void* self) {
    // The handler runs before the promise is set, because the waiting destructor may free this
    // object as soon as the promise is ready.
    Fire(self, &Options::onClosed, "closed");
    static_cast<Callbacks*>(self)->closed.set_value();
  }
  static void Error(natsConnection* nc, natsSubscription*, natsStatus status, void* self) {
    const char* last = nullptr;
    natsConnection_GetLastError(nc, &last);
    Fire(self, &Options::onAsyncError, std::string(natsStatus_GetText(status)) + (last ? std::string(": ") + last : ""));
  }
  // The member pointer picks which handler of Options to run, so one function serves all four
  // events; a handler left empty is skipped.
  static void Fire(void* self, EventHandler Options::*which, const std::string& what) {
    const EventHandler& handler = static_cast<Callbacks*>(self)->options.*which;
    if (handler) handler(what);
  }
};

std::unique_ptr<NatsConnection> NatsConnection::Connect(const RoomCredentials& credentials, Options options,
                                                        std::string& error) {
  // Kept on the heap because the library stores this address as self; moving the unique_ptr into
  // the NatsConnection later leaves the address unchanged.
  auto callbacks = std::make_unique<Callbacks>();
  callbacks->options = std::move(options);
  const Options& o = callbacks->options;
  natsOptions* opts = nullptr;
  natsStatus s = natsOptions_Create(&opts);
  // Each step runs only if the ones before it succeeded, so s ends up holding the first failure
  // and a single check after the connect covers them all.
  if (s == NATS_OK) s = natsOptions_SetURL(opts, credentials.url.c_str());
  if (s == NATS_OK) s = natsOptions_SetUserInfo(opts, credentials.user.c_str(), credentials.password.c_str());
  if (s == NATS_OK) s = natsOptions_SetName(opts, o.name.c_str());
  if (s == NATS_OK) s = natsOptions_SetNoEcho(opts, o.noEcho);
  if (s == NATS_OK) s = natsOptions_SetTimeout(opts, o.connectTimeoutMs);
  if (s == NATS_OK) s = natsOptions_SetPingInterval(opts, o.pingIntervalMs);
  if (s == NATS_OK) s = natsOptions_SetMaxPingsOut(opts, 2);
  if (s == NATS_OK) s = natsOptions_SetMaxReconnect(opts, o.maxReconnect);
  // A packet is a few dozen bytes sent a few times a second: out at once, not batched.
  if (s == NATS_OK) s = natsOptions_SetSendAsap(opts, true);
  void* self = callbacks.get();
  if (s == NATS_OK) s = natsOptions_SetDisconnectedCB(opts, &Callbacks::Disconnected, self);
  if (s == NATS_OK) s = natsOptions_SetReconnectedCB(opts, &Callbacks::Reconnected, self);
  if (s == NATS_OK) s = natsOptions_SetClosedCB(opts, &Callbacks::Closed, self);
  if (s == NATS_OK) s = natsOptions_SetErrorHandler(opts, &Callbacks::Error, self);
  natsConnection* connection = nullptr;
  if (s == NATS_OK) s = natsConnection_Connect(&connection, opts);
  // The connection works from its own copy of the options, so these are released whether or not
  // the connect succeeded.
  natsOptions_Destroy(opts);
  if (s != NATS_OK) {
    error = "broker " + credentials.url + " as " + credentials.user + ": " + StatusText(s);
    return nullptr;
  }
  return std::unique_ptr<NatsConnection>(new NatsConnection(connection, std::move(callbacks)));
}

NatsConnection::NatsConnection(natsConnection* connection, std::unique_ptr<Callbacks> callbacks)
    : connection_(connection), callbacks_(std::move(callbacks)) {}

NatsConnection::~NatsConnection() {
  // The closed callback runs on the library's thread and needs the callbacks alive until it did.
  std::future<void> closed = callbacks_->closed.get_future();
  natsConnection_Close(connection_);
  // When the library had already given up on the link, Closed has set the promise before this
  // point and the wait returns at once.
  const bool done = closed.wait_for(kSubscriptionCloseWait) == std::future_status::ready;
  natsConnection_Destroy(connection_);
  if (!done) (void)callbacks_.release();  // still referenced by the library: leak rather than free under it
}

// Also false while the library is trying to reconnect, not only after the connection is closed.
bool NatsConnection::IsConnected() const { return natsConnection_Status(connection_) == NATS_CONN_STATUS_CONNECTED; }

bool NatsConnection::Publish(const std::string& subject, std::span<const std::uint8_t> data) {
  // Success means that the library took the bytes, not that the broker or a subscriber has
  // received them.
  const natsStatus s = natsConnection_Publish(connection_, subject.c_str(), data.data(), static_cast<int>(data.size()));
  if (s == NATS_OK) return true;
  eng::Log::Warning(eng::LogCategory::Service, "Broker publication on " + subject + " failed: " + StatusText(s));
  return false;
}

bool NatsConnection::Publish(const std::string& subject, const std::string& text) {
  return Publish(subject, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::unique_ptr<NatsConnection::Subscription> NatsConnection::Subscribe(const std::string& subject,
                                                                        MessageHandler handler) {
  return MakeSubscription(subject, nullptr, std::move(handler));
}

std::unique_ptr<NatsConnection::Subscription> NatsConnection::QueueSubscribe(const std::string& subject,
                                                                             const std::string& queue,
                                                                             MessageHandler handler) {
  return MakeSubscription(subject, &queue, std::move(handler));
}

// Without a queue name, every subscriber to the subject gets each message; with one, each message
// goes to a single member of that queue group.
std::unique_ptr<NatsConnection::Subscription> NatsConnection::MakeSubscription(const std::string& subject,
                                                                               const std::string* queue,
                                                                               MessageHandler handler) {
  std::unique_ptr<Subscription> subscription(new Subscription());
  auto box = std::make_unique<HandlerBox>();
  box->handler = std::move(handler);
  natsSubscription* sub = nullptr;
  const natsStatus s =
      queue ? natsConnection_QueueSubscribe(&sub, connection_, subject.c_str(), queue->c_str(), &OnMessage, box.get())
            : natsConnection_Subscribe(&sub, connection_, subject.c_str(), &OnMessage, box.get());
  if (s != NATS_OK) {
    eng::Log::Warning(eng::LogCategory::Service, "Broker subscription to " + subject + " failed: " + StatusText(s));
    return nullptr;
  }
  // This is the signal the destructor waits for; without it closed would never be set, and each
  // teardown would last the full second and then leak its box.
  natsSubscription_SetOnCompleteCB(sub, &OnSubscriptionClosed, box.get());
  subscription->sub_ = sub;
  subscription->box_ = box.release();
  return subscription;
}

NatsConnection::Subscription::~Subscription() {
  std::future<void> closed = box_->closed.get_future();
  // The completion callback comes from the thread that delivers messages, so a subscription must
  // not be destroyed inside its own handler: the wait below would block the very thread it waits
  // for.
  natsSubscription_Unsubscribe(sub_);
  // The handler may be running on the library's thread right now; it is freed only once it returned.
  const bool done = closed.wait_for(kSubscriptionCloseWait) == std::future_status::ready;
  natsSubscription_Destroy(sub_);
  if (done) delete box_;  // else the library still holds it: leaking one box beats freeing it under a running handler
}

bool NatsConnection::Flush(int timeoutMs) { return natsConnection_FlushTimeout(connection_, timeoutMs) == NATS_OK; }

std::string NatsConnection::LastError() const {
  const char* last = nullptr;
  natsConnection_GetLastError(connection_, &last);
  return last ? last : "";
}
