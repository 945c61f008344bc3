#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// An event whose handlers may be added and removed from any thread: each change swaps in a new
// handler list by compare-and-swap, so a raise always walks a whole list, never a half-changed one.
template <class... Args>
class StaticEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = unsigned long;

  // Starts with a handler that does nothing, so a raise never finds the list empty.
  StaticEvent() { Add(&Nothing); }

  Token Add(Handler handler) {
    const Token token = nextToken_.fetch_add(1);
    Change([&](Handlers& handlers) { handlers.emplace_back(token, handler); });
    return token;
  }

  void Remove(Token token) {
    Change([&](Handlers& handlers) { std::erase_if(handlers, [&](const auto& entry) { return entry.first == token; }); });
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const Handlers> handlers = handlers_.load();
    for (const auto& entry : *handlers) entry.second(args...);
  }

 private:
  using Handlers = std::vector<std::pair<Token, Handler>>;

  static void Nothing(Args...) {}

  template <class Edit>
  void Change(Edit edit) {
    std::shared_ptr<const Handlers> seen = handlers_.load();
    std::shared_ptr<const Handlers> changed;
    do {
      auto copy = std::make_shared<Handlers>(*seen);
      edit(*copy);
      changed = std::move(copy);
    } while (!handlers_.compare_exchange_weak(seen, changed));
  }

  std::atomic<std::shared_ptr<const Handlers>> handlers_{std::make_shared<const Handlers>()};
  std::atomic<Token> nextToken_{1};
};
