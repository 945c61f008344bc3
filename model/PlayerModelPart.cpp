/*
 * Turns an item id into a checked position in an entry's key list, throwing instead of returning
 * an index outside it.
 */
#include "model/PlayerModelPart.h"

#include <stdexcept>

std::size_t PlayerModelPart::Position(ePlayerEntry entry, int id, int firstId, const char* what) const {
  // Widened first, so the subtraction cannot overflow int.
  const long long position = static_cast<long long>(id) - firstId;
  const std::size_t count = PersistedEntries::Get(entry).Count(Bundle());
  if (position < 0 || static_cast<unsigned long long>(position) >= count) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(id) + " is outside the " +
                            std::to_string(count) + " stored entries");
  }
  return static_cast<std::size_t>(position);
}
