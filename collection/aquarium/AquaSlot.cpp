/*
 * Holds the arithmetic of one kept fish: reading and writing its twelve fields, its remaining
 * growth and its sale value. Growth is stored as two counters, the seconds to run and the seconds
 * bought with feed, and their difference is what remains. Sale values combine the coins fixed at
 * landing with bonuses worked out on each call from the fish's row and its tank's row, so they
 * follow the tables rather than the save.
 */
#include "collection/aquarium/AquaSlot.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaSaveFields.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "data/tables/BF_Table.h"
#include "model/Narrow.h"

namespace {

// A coin sum as the int the sale values are, saturating instead of wrapping.
int Coins(std::int64_t sum) { return Narrow::TruncToInt(static_cast<double>(sum)); }

// Tanks count from 0 and table rows from 1, so tank 0 uses row 1 and tank 6 uses row 7.
tbl_aquarium OwnTankRow(const AquaSlot& fish) { return BF_Table::Instance().GetTblAquarium(fish.m_AquaID + 1); }

int RewardCoin(const AquaSlot& fish) { return BF_Table::Instance().GetTblFishInfo(fish.m_FishID).wReward_Coin; }

}  // namespace

bool AquaSlot::SetUp(std::span<const std::string> fields, std::size_t start) {
  const AquaSaveFields read(fields);
  const auto aquaId = read.Int(start);
  const auto maxMark = read.Bool(start + 1);
  const auto special = read.Bool(start + 2);
  const auto fishId = read.UShort(start + 3);
  const auto rarity = read.Int(start + 4);
  const auto length = read.Float(start + 5);
  const auto mapId = read.Int(start + 6);
  const auto sellMoney = read.Int(start + 7);
  const auto date = read.Text(start + 8);
  const auto catchTime = read.Text(start + 9);
  const auto getFeed = read.UInt(start + kFeedField);
  const auto growTime = read.UInt(start + 11);
  // Every field is read before the first one is stored, which keeps the record unchanged on
  // failure. The feed count is missing from this test on purpose, as it falls back to 0 below.
  if (!aquaId || !maxMark || !special || !fishId || !rarity || !length || !mapId || !sellMoney || !date || !catchTime ||
      !growTime) {
    return false;
  }
  m_AquaID = *aquaId;
  m_MaxMark = *maxMark;
  m_isSpecialFish = *special;
  m_FishID = *fishId;
  m_FishRarity = *rarity;
  m_FishLength = *length;
  m_MapID = *mapId;
  m_CatchSellMoney = *sellMoney;
  m_Date = *date;
  m_CatchTime = *catchTime;
  m_GetFeed = getFeed.value_or(0);
  m_GrowTime = *growTime;
  return true;
}

void AquaSlot::SetUp(int aquaId, bool isSpecialFish, std::uint16_t fishId, int rarity, int mapId, std::string date,
                     std::string catchTime, float length, int sellMoney) {
  AquaSlotManager& aquarium = AquaSlotManager::Instance();
  m_AquaID = aquaId;
  m_isSpecialFish = isSpecialFish;
  m_FishID = fishId;
  m_FishRarity = rarity;
  m_MapID = mapId;
  m_Date = std::move(date);
  m_CatchTime = AquaDateText::Write(AquaDateText::ReadOrNow(catchTime, "catch time"));
  m_FishLength = length;
  m_CatchSellMoney = sellMoney;
  m_MaxMark = false;
  m_GetFeed = 0;
  const int growth = aquarium.GetTemplate(static_cast<std::uint16_t>(aquarium.m_SelectAquaID + 1)).fGrowth_Time;
  // A negative growth time is taken as 0; cast straight to unsigned, -1 would become 4294967295
  // seconds.
  m_GrowTime = static_cast<std::uint32_t>(growth < 0 ? 0 : growth);
}

std::string AquaSlot::ToString() const {
  std::string text;
  // The order must match the offsets SetUp reads, with the feed count at kFeedField. The two
  // unsigned counters are widened because Write has no unsigned form and the call would be
  // ambiguous.
  for (const std::string& field :
       {AquaSaveFields::Write(m_AquaID), AquaSaveFields::Write(m_MaxMark), AquaSaveFields::Write(m_isSpecialFish),
        AquaSaveFields::Write(static_cast<int>(m_FishID)), AquaSaveFields::Write(m_FishRarity),
        AquaSaveFields::Write(m_FishLength), AquaSaveFields::Write(m_MapID), AquaSaveFields::Write(m_CatchSellMoney),
        m_Date, m_CatchTime, AquaSaveFields::Write(static_cast<std::int64_t>(m_GetFeed)),
        AquaSaveFields::Write(static_cast<std::int64_t>(m_GrowTime))}) {
    text += ';';
    text += field;
  }
  return text;
}

DateTime AquaSlot::CatchDateTime() const { return AquaDateText::ReadOrNow(m_CatchTime, "catch time"); }

// With 3600 seconds to run and 1200 bought, 2400 remain. With 3600 bought the result is 0 and
// m_GrowTime is cleared; later calls still give 0, since 0 less the feed is never positive.
std::uint32_t AquaSlot::GrowTime() {
  const std::int64_t remaining = GrowthLeft();
  if (remaining > 0) return static_cast<std::uint32_t>(remaining);
  m_GrowTime = 0;
  return 0;
}

int AquaSlot::m_ExtFeedMoney() const { return m_ExtFeedMoney(OwnTankRow(*this)); }

int AquaSlot::m_ExtFeedMoney(const tbl_aquarium& row) const {
  // Guards the division below against a row with no feed time, such as the all-zero row.
  if (row.fFeed_time <= 0) return 0;
  // A save can carry any feed count; the game never gives more than five feedings.
  const std::uint32_t feedings = std::min(m_GetFeed / static_cast<std::uint32_t>(row.fFeed_time), kMaxFeedings);
  const float coins = row.fFeed_Plus_Coin * static_cast<float>(feedings) * static_cast<float>(RewardCoin(*this));
  return Narrow::TruncToInt(coins);
}

int AquaSlot::m_MaxSellMoney() const {
  const float bonus = OwnTankRow(*this).fGrowth_Complete_Coin * static_cast<float>(RewardCoin(*this));
  // Summed in 64 bits, so two large int values do not overflow before Coins narrows the result.
  return Coins(std::int64_t{m_CatchSellMoney} + Narrow::TruncToInt(bonus));
}

int AquaSlot::m_CurrentSellMoney() {
  const tbl_aquarium row = OwnTankRow(*this);
  const float growth = static_cast<float>(row.fGrowth_Time);
  const float remaining = static_cast<float>(GrowTime());
  // The grown share stays within 0..1: a remaining time above the tank's growth time (a fish
  // kept from another tank's page, or just moved) is no growth, never a negative value.
  const float grown = growth <= 0 ? 1.0f : std::clamp((growth - remaining) / growth, 0.0f, 1.0f);
  const float bonus = row.fGrowth_Complete_Coin * static_cast<float>(RewardCoin(*this)) * grown;
  // For a catch value of 300, a completion factor of 0.5, a reward of 200 and a share of 0.75, the
  // bonus is 75 and the fish sells for 375 plus the feed part.
  return Coins(std::int64_t{m_CatchSellMoney} + m_ExtFeedMoney(row) + Narrow::TruncToInt(bonus));
}
