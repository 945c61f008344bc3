/*
 * Decides what the feed button offers and carries out the feeding. OfferFor refreshes the
 * cool-down and ranks the outcomes, and FeedFree asks it again before acting, so a stale button
 * cannot feed early. Both feedings share FishFeed, which raises m_GetFeed but leaves the
 * full-grown mark to AquaGrowth.
 */
#include "collection/aquarium/AquaFeeding.h"

#include <algorithm>

#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaGrowth.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "data/DataManager.h"
#include "engine/services/Log.h"

bool AquaFeeding::AllFullyGrown(const AquaSlotManager& aquarium) {
  const int tank = aquarium.m_SelectAquaID;
  // Goes by the mark, so a fish just fed to full growth still counts as growing until the next
  // growth pass.
  return std::none_of(aquarium._slotList.begin(), aquarium._slotList.end(),
                      [tank](const AquaSlot& fish) { return fish.m_AquaID == tank && !fish.m_MaxMark; });
}

AquaFeeding::Offer AquaFeeding::OfferFor(AquaSlotManager& aquarium, const DateTime& now, const tbl_aquarium& row) {
  if (AllFullyGrown(aquarium)) return Offer::NothingToFeed;
  // Must run before the cool-down is read, or the answer rests on the previous pass.
  AquaGrowth::UpdateFeedBtnTime(aquarium, now, row);
  if (aquarium.FeedBtnCoolTime() == 0) return Offer::Free;
  return aquarium.m_FishFood > 0 ? Offer::FromStock : Offer::NoFeed;
}

void AquaFeeding::FishFeed(AquaSlotManager& aquarium, const tbl_aquarium& row) {
  const std::int64_t step = std::max(row.fFeed_time, 0);
  for (AquaSlot& fish : aquarium._slotList) {
    if (fish.m_AquaID != aquarium.m_SelectAquaID) continue;
    // The cap is tested before adding, so a value just under it still gets a whole step. A step of
    // 0 makes the cap 0 and adds nothing.
    if (fish.m_GetFeed < AquaSlot::kMaxFeedings * step) fish.m_GetFeed += static_cast<std::uint32_t>(step);
    // The full-grown mark follows in the next growth pass.
    if (fish.GrowthLeft() <= 0) fish.m_GrowTime = 0;
  }
}

bool AquaFeeding::FeedFree(AquaSlotManager& aquarium, const DateTime& now, const tbl_aquarium& row) {
  if (OfferFor(aquarium, now, row) != Offer::Free) return false;
  FishFeed(aquarium, row);
  // The date is set before the cool-down is worked out from it, and the save comes last to take in
  // both.
  aquarium.FeedBtnCoolTimeDate(AquaDateText::Write(now));
  AquaGrowth::UpdateFeedBtnTime(aquarium, now, row);
  aquarium.OnDataSave();
  return true;
}

bool AquaFeeding::FeedFromStock(AquaSlotManager& aquarium, const tbl_aquarium& row) {
  // The cool-down is not looked at: a call while the free feeding is ready still spends a unit.
  if (aquarium.m_FishFood <= 0 || AllFullyGrown(aquarium)) return false;
  --aquarium.m_FishFood;
  FishFeed(aquarium, row);
  aquarium.OnDataSave();
  return true;
}

bool AquaFeeding::RequestFeedVideo(AquaSlotManager& aquarium) {
  if (!aquarium.showFeedVideo) {
    eng::Log::Warning(eng::LogCategory::Contents, "No ad front is installed: the feed video is not offered");
    DataManager::isAdShopFeed = false;
    return false;
  }
  DataManager::isAdShopFeed = true;
  aquarium.showFeedVideo();
  return true;
}
