#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "data/bundle/DateTime.h"
#include "data/tables/tbl_aquarium.h"

// One kept fish, as the aquarium save holds it in 12 fields.
class AquaSlot {
 public:
  static constexpr std::size_t kFieldCount = 12;

  int m_SlotID = 0;              // position in its tank when last picked; not saved
  int m_AquaID = 0;              // tank 0..6
  bool m_MaxMark = false;        // fully grown
  bool m_isSpecialFish = false;  // special variant: its own model and grade mark
  std::uint16_t m_FishID = 0;    // fish table id
  int m_FishRarity = 1;          // stars lit on its cell
  float m_FishLength = 0;        // cm
  int m_MapID = 1;               // fishing ground it came from
  int m_CatchSellMoney = 0;      // coin value at landing
  std::string m_Date;            // catch date shown to the player, "yyyy/MM/dd"
  std::string m_CatchTime = "0"; // date-time text of the landing; growth counts from it
  std::uint32_t m_GetFeed = 0;   // seconds of growth bought with feed
  std::uint32_t m_GrowTime = 0;  // seconds of growth still to run before feed

  static constexpr std::size_t kFeedField = 10;     // m_GetFeed's place among the 12
  static constexpr std::uint32_t kMaxFeedings = 5;  // a fish takes no more feed after five

  // Reads the 12 saved fields from `start`; false, with the record unchanged, when one is
  // missing or does not read as its type. A feed count that does not read counts as no feed,
  // so the fish is kept.
  bool SetUp(std::span<const std::string> fields, std::size_t start);
  // A newly kept fish. Its growth time comes from the selected tank's row, as it always has;
  // the growth pass measures it against its own tank from then on.
  void SetUp(int aquaId, bool isSpecialFish, std::uint16_t fishId, int rarity, int mapId, std::string date,
             std::string catchTime, float length, int sellMoney);
  // The 12 saved fields, each preceded by ';'.
  std::string ToString() const;

  // The landing time; a catch time that does not read is logged and counts as now.
  DateTime CatchDateTime() const;

  // Growth still to run once the feed is taken off, seconds. Once it has run out, m_GrowTime
  // is cleared and this reads 0.
  std::uint32_t GrowTime();
  // m_GrowTime less the feed, signed: zero or below once the feed has outrun the growth.
  std::int64_t GrowthLeft() const { return std::int64_t{m_GrowTime} - std::int64_t{m_GetFeed}; }
  // The sale values, from the fish's table row and its own tank's row (the page only ever
  // values the fish of the tank it shows).
  // Coins added by feed, at most five feedings' worth; also against a given row (the page's copy).
  int m_ExtFeedMoney() const;
  int m_ExtFeedMoney(const tbl_aquarium& row) const;
  // What the fish sells for once fully grown, without the feed part.
  int m_MaxSellMoney() const;
  // What it sells for now: the catch value, the feed part and the grown share of the growth
  // bonus. Reads GrowTime, so it clears a run-out m_GrowTime as that does.
  int m_CurrentSellMoney();
};
