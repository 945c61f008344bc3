#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The in-game state machine's states; the text of a value is its state name.
enum class InGameState { Idle, Ready, Fighting, Casting, Landing, Success, Failure };

inline constexpr std::array<std::string_view, 7> kInGameStateNames = {"Idle",    "Ready",   "Fighting", "Casting",
                                                                      "Landing", "Success", "Failure"};

constexpr std::string_view ToString(InGameState state) { return kInGameStateNames.at(static_cast<std::size_t>(state)); }

// The state of a name; none for a name that is no state (the machine before its first state).
inline std::optional<InGameState> InGameStateFromName(std::string_view name) {
  for (std::size_t i = 0; i < kInGameStateNames.size(); ++i)
    if (kInGameStateNames[i] == name) return static_cast<InGameState>(i);
  return std::nullopt;
}
