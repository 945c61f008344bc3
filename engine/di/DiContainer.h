#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace eng {

// One registration per type, each handing out one shared instance, built on the
// first GetInstance. Registering a type again replaces its registration and drops
// its instance. Reset and Unregister only forget: whoever holds an instance keeps
// using it. Main thread only.
class DiContainer {
 public:
  // T is built with its default constructor.
  template <class T>
  void Register() {
    static_assert(std::is_default_constructible_v<T>, "Register<T>() needs a default constructor");
    Put(typeid(T), [] { return std::shared_ptr<void>(std::make_shared<T>()); }, nullptr);
  }

  // Asking for Interface builds an Impl.
  template <class Interface, class Impl>
  void Register() {
    static_assert(std::is_base_of_v<Interface, Impl>, "Impl must derive from Interface");
    static_assert(std::is_default_constructible_v<Impl>, "Register<I, Impl>() needs a default constructor");
    Put(typeid(Interface),
        [] { return std::shared_ptr<void>(std::shared_ptr<Interface>(std::make_shared<Impl>())); },
        nullptr);
  }

  // The factory runs on the first GetInstance<T>; it may itself get other types.
  template <class T>
  void RegisterFactory(std::function<std::shared_ptr<T>()> factory) {
    if (!factory) throw std::invalid_argument("DiContainer::RegisterFactory: empty factory");
    Put(typeid(T), [factory = std::move(factory)] { return std::shared_ptr<void>(factory()); }, nullptr);
  }

  template <class T>
  void RegisterInstance(std::shared_ptr<T> instance) {
    if (!instance) throw std::invalid_argument("DiContainer::RegisterInstance: null instance");
    Put(typeid(T), nullptr, std::shared_ptr<void>(std::move(instance)));
  }

  // Throws std::logic_error naming T when T is not registered. A factory that
  // throws leaves the container as it was; the next call tries again.
  template <class T>
  std::shared_ptr<T> GetInstance() {
    return std::static_pointer_cast<T>(Resolve(typeid(T)));
  }

  template <class T>
  bool IsRegistered() const {
    return entries_.count(typeid(T)) != 0;
  }

  template <class T>
  void Unregister() {
    entries_.erase(typeid(T));
  }

  void Reset();

 private:
  using Builder = std::function<std::shared_ptr<void>()>;

  struct Entry {
    Builder build;
    std::shared_ptr<void> instance;
    std::uint64_t serial = 0;   // tells a registration apart from a later one of the same type
    bool building = false;      // set while its builder runs, to catch a type that needs itself
  };

  void Put(std::type_index type, Builder build, std::shared_ptr<void> instance);
  std::shared_ptr<void> Resolve(std::type_index type);
  void FinishBuilding(std::type_index type, std::uint64_t serial, std::shared_ptr<void> instance);

  std::unordered_map<std::type_index, Entry> entries_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace eng
