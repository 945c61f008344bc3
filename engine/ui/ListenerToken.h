#pragma once
#include <cstdint>

namespace eng {

// Names one listener of a UiEvent so it can be removed again (0 names none).
struct ListenerToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const ListenerToken&) const = default;
};

}  // namespace eng
