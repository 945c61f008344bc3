/*
 * Wraps a coroutine that produces values on demand. The body starts suspended, and each yielded
 * value waits in the promise until Current reads it. The generator alone owns the coroutine frame,
 * so it can be moved but not copied.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <stdexcept>
#include <utility>

namespace eng {

class NotSupportedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A manually stepped sequence: MoveNext() runs to the next co_yield, Current() reads it.
template <class T>
class Generator {
 public:
  struct promise_type {
    T current{};
    std::exception_ptr error;
    Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Stopping at the end keeps the frame alive, so MoveNext can still read done() and the stored
    // error.
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(T value) {
      current = std::move(value);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  explicit Generator(Handle h) : handle_(h) {}
  Generator(Generator&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Generator& operator=(Generator&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Generator() {
    if (handle_) handle_.destroy();
  }

  bool MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    // Taking the error out makes it throw once; the next MoveNext finds the coroutine done and
    // returns false.
    if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
    return !handle_.done();
  }
  // Refers into the coroutine frame, so the next yield overwrites the value.
  const T& Current() const { return handle_.promise().current; }
  [[noreturn]] void Reset() { throw NotSupportedError("Generator::Reset is not supported"); }

 private:
  Handle handle_;
};

}  // namespace eng
