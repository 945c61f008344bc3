/*
 * Checks names that travel inside broker subjects. With the prefix "room.r1.from.", the subject
 * "room.r1.from.bob" yields "bob", while "room.r1.from.a.b" yields nothing, because a dot is not a
 * name character.
 */
#include "platform/rooms/RoomSubjects.h"

#include <algorithm>

std::optional<std::string> RoomSubjects::LastToken(std::string_view subject, std::string_view prefix) {
  if (!subject.starts_with(prefix)) return std::nullopt;
  const std::string_view rest = subject.substr(prefix.size());
  if (!IsName(rest)) return std::nullopt;
  return std::string(rest);
}

bool RoomSubjects::IsName(std::string_view name) {
  constexpr std::size_t kMaxName = 32;
  return !name.empty() && name.size() <= kMaxName && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}
