#pragma once
#include <cstdint>

#include "data/bundle/DateTime.h"
#include "data/tables/tbl_aquarium.h"

class AquaSlot;
class AquaSlotManager;

// The passes that keep the kept fish's growth and the selected tank's free-feeding cool-down
// current on the cheat-resistant clock; the aquarium page runs them every frame and when it
// rebuilds its list. A fish's m_GrowTime is its tank's growth time less the time since landing;
// the feed comes off when it is read (AquaSlot::GrowTime).
//
// A clock that reads before a stored time (set back, or a date from a device ahead of this one)
// counts as no time passed since it: the fish reads as just landed, the cool-down as just
// started, never as negative growth or a huge value. A fully grown fish stays grown.
class AquaGrowth {
 public:
  // Whole seconds from `since` to `now`, truncated toward zero; 0 when `now` lies before `since`.
  static std::int64_t Elapsed(const DateTime& since, const DateTime& now);

  // Growth pass over the seven tanks, each fish measured against its own tank's row.
  static void UpdateGrowTime(AquaSlotManager& aquarium, const DateTime& now);
  // Opening pass for one fish of the selected tank, against the page's copy of that tank's row;
  // returns the new m_GrowTime. Before the clock has been read in this run it changes nothing.
  static std::uint32_t InitGrowTime(AquaSlot& fish, const DateTime& now, const tbl_aquarium& row);
  // The selected tank's seconds to its next free feeding; 0 when it is ready.
  static void UpdateFeedBtnTime(AquaSlotManager& aquarium, const DateTime& now, const tbl_aquarium& row);

 private:
  // Sets m_GrowTime (and the full-grown mark) from the catch time against growth time `growth`.
  static void Grow(AquaSlot& fish, const DateTime& now, int growth);
  // The fish's landing time. One that does not read is measured from midnight of `now`, and the
  // fish keeps that midnight as its catch time, so later passes and days agree.
  static DateTime CatchTimeOrMidnight(AquaSlot& fish, const DateTime& now);
  // The selected tank's last free feeding; one that does not read becomes `now`, logged once.
  static DateTime FedAtOrNow(AquaSlotManager& aquarium, const DateTime& now);
};
