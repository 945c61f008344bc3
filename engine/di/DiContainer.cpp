#include "engine/di/DiContainer.h"

#include "engine/di/ReadableTypeName.h"

namespace eng {

void DiContainer::Reset() { entries_.clear(); }

void DiContainer::Put(std::type_index type, Builder build, std::shared_ptr<void> instance) {
  entries_[type] = Entry{std::move(build), std::move(instance), nextSerial_++, false};
}

std::shared_ptr<void> DiContainer::Resolve(std::type_index type) {
  auto found = entries_.find(type);
  if (found == entries_.end()) {
    throw std::logic_error("DiContainer: " + ReadableTypeName(type) + " is not registered");
  }
  Entry& entry = found->second;
  if (entry.instance) return entry.instance;
  if (entry.building) {
    throw std::logic_error("DiContainer: building " + ReadableTypeName(type) + " needs itself");
  }
  // The builder may get, register or unregister other types, which can move or erase
  // this entry, so keep a copy and find the entry again afterwards.
  const Builder build = entry.build;
  const std::uint64_t serial = entry.serial;
  entry.building = true;
  std::shared_ptr<void> instance;
  try {
    instance = build();
  } catch (...) {
    FinishBuilding(type, serial, nullptr);
    throw;
  }
  if (!instance) {
    FinishBuilding(type, serial, nullptr);
    throw std::logic_error("DiContainer: the factory of " + ReadableTypeName(type) + " returned null");
  }
  FinishBuilding(type, serial, instance);
  return instance;
}

// Stores the instance only if the registration that built it is still in place.
void DiContainer::FinishBuilding(std::type_index type, std::uint64_t serial,
                                 std::shared_ptr<void> instance) {
  auto found = entries_.find(type);
  if (found == entries_.end() || found->second.serial != serial) return;
  found->second.building = false;
  found->second.instance = std::move(instance);
}

}  // namespace eng
