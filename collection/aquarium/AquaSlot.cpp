#include "collection/aquarium/AquaSlot.h"

#include <optional>

#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaSaveFields.h"
#include "collection/aquarium/AquaSlotManager.h"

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
  const auto getFeed = read.UInt(start + 10);
  const auto growTime = read.UInt(start + 11);
  if (!aquaId || !maxMark || !special || !fishId || !rarity || !length || !mapId || !sellMoney || !date || !catchTime ||
      !getFeed || !growTime) {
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
  m_GetFeed = *getFeed;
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
  m_GrowTime = static_cast<std::uint32_t>(growth < 0 ? 0 : growth);
}

std::string AquaSlot::ToString() const {
  std::string text;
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
