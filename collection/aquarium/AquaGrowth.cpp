/*
 * Works out growth and cool-down afresh from stored start times instead of counting down, so time
 * spent with the game closed counts too. Each pass parses the stored text, takes the whole seconds
 * elapsed and subtracts them from the row's duration. A text that does not parse is replaced in
 * the model, so the next pass can read it; nothing here saves.
 */
#include "collection/aquarium/AquaGrowth.h"

#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "engine/services/Log.h"
#include "platform/ZRTimeServer.h"

std::int64_t AquaGrowth::Elapsed(const DateTime& since, const DateTime& now) {
  const std::int64_t ticks = now.Ticks() - since.Ticks();
  return ticks <= 0 ? 0 : ticks / DateTime::TicksPerSecond;
}

void AquaGrowth::UpdateGrowTime(AquaSlotManager& aquarium, const DateTime& now) {
  for (int tank = 0; tank < AquaSlotManager::kTankCount; ++tank) {
    // Tanks count from 0 in the fish and from 1 in the table. A fish with a tank number outside
    // the range is left alone.
    const int growth = aquarium.GetTemplate(static_cast<std::uint16_t>(tank + 1)).fGrowth_Time;
    for (AquaSlot& fish : aquarium._slotList) {
      if (fish.m_AquaID != tank) continue;
      // Grow knows only the catch time, so a fish that feeding has finished must be caught here;
      // otherwise Grow would write its remaining time back over the 0.
      if (fish.GrowthLeft() < 1) {
        fish.m_GrowTime = 0;
        fish.m_MaxMark = true;
        continue;
      }
      Grow(fish, now, growth);
    }
  }
}

std::uint32_t AquaGrowth::InitGrowTime(AquaSlot& fish, const DateTime& now, const tbl_aquarium& row) {
  if (ZRTimeServer::m_isGetTimeServer == 0) return fish.m_GrowTime;
  Grow(fish, now, row.fGrowth_Time);
  return fish.m_GrowTime;
}

void AquaGrowth::Grow(AquaSlot& fish, const DateTime& now, int growth) {
  const DateTime caught = CatchTimeOrMidnight(fish, now);
  const std::int64_t elapsed = Elapsed(caught, now);
  // With a growth time of 3600, a fish caught 600 seconds ago has 3000 left. A growth time of 0 or
  // less marks it fully grown at once.
  if (elapsed >= growth) {
    fish.m_GrowTime = 0;
    fish.m_MaxMark = true;
    return;
  }
  fish.m_GrowTime = static_cast<std::uint32_t>(growth - elapsed);
}

DateTime AquaGrowth::CatchTimeOrMidnight(AquaSlot& fish, const DateTime& now) {
  if (auto caught = AquaDateText::Parse(fish.m_CatchTime)) return *caught;
  // Taking off the remainder of a day leaves 00:00 of the same day: at 15:30 the fish already has
  // 55800 seconds of growth.
  const DateTime midnight =
      DateTime::FromTicks(now.Ticks() - now.Ticks() % DateTime::TicksPerDay, now.kind()).value_or(now);
  eng::Log::Warning(eng::LogCategory::Contents,
                    "Kept fish " + std::to_string(fish.m_FishID) + "'s catch time (" +
                        std::to_string(fish.m_CatchTime.size()) +
                        " characters) is not a date-time; it grows from midnight today");
  fish.m_CatchTime = AquaDateText::Write(midnight);
  return midnight;
}

void AquaGrowth::UpdateFeedBtnTime(AquaSlotManager& aquarium, const DateTime& now, const tbl_aquarium& row) {
  const int coolDown = row.fFeed_Cooltime;
  // A row without a cool-down lets every feeding be free.
  if (coolDown < 1) {
    aquarium.FeedBtnCoolTime(0);
    return;
  }
  const DateTime fedAt = FedAtOrNow(aquarium, now);
  const std::int64_t elapsed = Elapsed(fedAt, now);
  // A cool-down of 7200 with 5000 seconds gone leaves 2200.
  aquarium.FeedBtnCoolTime(elapsed >= coolDown ? 0 : static_cast<std::uint32_t>(coolDown - elapsed));
}

DateTime AquaGrowth::FedAtOrNow(AquaSlotManager& aquarium, const DateTime& now) {
  if (auto fedAt = AquaDateText::Parse(aquarium.FeedBtnCoolTimeDate())) return *fedAt;
  eng::Log::Warning(eng::LogCategory::Contents, "Tank " + std::to_string(aquarium.m_SelectAquaID) +
                                                    "'s free-feeding date is not a date-time; it cools down from now");
  aquarium.FeedBtnCoolTimeDate(AquaDateText::Write(now));
  return now;
}
