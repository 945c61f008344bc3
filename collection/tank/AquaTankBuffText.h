#pragma once
#include <array>
#include <cstdint>
#include <string>

struct tbl_aquarium;

// The buff texts of the tank pages: one tank's own row (the move popup and the tank selection),
// and the four totals of every owned tank. Line lengths show in metres, or in yards (truncated)
// under the player's US-unit setting.
class AquaTankBuffText {
 public:
  static constexpr float kYardsPerMetre = 1.093613f;

  // Tank 0 has none; tanks 1 to 6 name the stats their row raises, one a line.
  static std::string Of(int tank, const tbl_aquarium& row, bool usUnit);
  // "+attack", "+striking %", "+reel %", "+line m" (or yd).
  static std::array<std::string, 4> Totals(const std::array<std::uint16_t, 4>& buff, bool usUnit);
  static std::string Line(int metres, bool usUnit);
};
