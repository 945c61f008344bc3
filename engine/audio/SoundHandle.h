#pragma once
#include <cstdint>

namespace eng {

// One play request of the mixer; stays valid (and stoppable) while the sound waits for its delay.
struct SoundHandle {
  std::uint64_t id = 0;

  constexpr bool IsValid() const { return id != 0; }
  constexpr bool operator==(const SoundHandle&) const = default;
};

}  // namespace eng
