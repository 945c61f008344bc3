#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/PlayerModelPart.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// What the player has collected: per fish the catch count, book grade and record catch; per
// map the book reward and map scores; the treasures; the ranking points and the rank badge.
class PlayerCollections : protected PlayerModelPart {
 public:
  explicit PlayerCollections(PlayerModelCore& core) : PlayerModelPart(core) {}

  // Counts a catch (unless its grade's reward waits to be taken) and saves the count.
  void SaveFishCount(int wFishID, bool isFishCount);
  int LoadFishCount(int wFishID) const;
  int LoadFishBookCount(int wFishBookID) const;
  void SaveFishBookCount(int wFishBookID);
  // Keeps the record catch: a catch longer than the stored record is saved, any other leaves
  // the record, in memory and stored, as it was.
  void SaveFishData(int wFishID);
  void LoadFishData();
  float LoadFishBestLength(int wFishID) const;
  std::vector<std::uint16_t>& GetFishBookCountArr() const { return *Book().m_wFishBookCount; }
  std::vector<float>& GetFishBestLengthArr() const { return *Book().m_fFishBestLength; }
  std::vector<bool>& GetFlagBookReward() const { return *Book().m_flagBookReward; }
  bool BookNew();
  void LoadBookReward();
  void SaveBookReward(int wMapID);
  bool GetFlagBookNew() const { return System().m_flagBookNew; }
  void SetFlagBookNew(bool value) { System().m_flagBookNew = value; }
  void SaveBookNew();
  bool LoadBookNew();
  bool GetFlagMapNew() const { return System().m_flagMapNew; }
  void SetFlagMapNew(bool value) { System().m_flagMapNew = value; }
  void SaveMapNew();
  bool LoadMapNew();
  bool GetNewFlagCheck() const;
  int GetMapID() const { return Bundle().MapInfoGroup.m_wMapID; }
  void SetMapID(int value) { Bundle().MapInfoGroup.m_wMapID = static_cast<std::uint16_t>(value); }
  void SaveMapID();
  std::uint16_t LoadMapID() const;
  void SaveMapData(int wMapID);
  void LoadMapData();

  std::uint16_t GetTreasureCount(int index) const;
  void SetTreasureCount(int index, std::uint16_t value);
  void AddTreasureCount(int index, int add) { SetTreasureCount(index, static_cast<std::uint16_t>(GetTreasureCount(index) + add)); }
  void SubTreasureCount(int index, int sub) { SetTreasureCount(index, static_cast<std::uint16_t>(GetTreasureCount(index) - sub)); }
  void SaveTreasureBookCount(int wTreasureID);
  std::uint16_t LoadTreasureBookCount(int wTreasureID) const;
  void SaveTreasureFirstGet(int wTreasureID);
  bool LoadTreasureFirstGet(int wTreasureID) const;
  void SaveTreasureBuff(int wTreasureID);
  std::uint16_t LoadTreasureBuff(int wTreasureID) const;
  void SaveRewardTreasureNum(int wNum);
  int LoadRewardTreasureNum(int wNum) const;
  bool TreasureNew();
  bool GetFlagTreasureNew() const { return Bundle().TreasureBookGroup.m_flagTreasureNew; }
  void SaveTreasureNew();
  bool LoadTreasureNew();
  void SaveFlagTreasureCheck();
  bool LoadFlagTreasureCheck() const;

  void AddRankingPoint(std::uint32_t add) { Info().m_dwRankingPoint += add; }
  void SunRankingPoint(std::uint32_t sub) { Info().m_dwRankingPoint -= sub; }
  std::uint32_t GetRankingPoint() const { return Info().m_dwRankingPoint; }
  void SaveRankingPoint();
  std::uint32_t LoadRankingPoint() const;
  void AddMultiRankingPoint(std::uint32_t add) { Info().m_dwMultiRankingPoint += add; }
  void SubMultiRankingPoint(std::uint32_t sub) { Info().m_dwMultiRankingPoint -= sub; }
  std::uint32_t GetMultiRankingPoint() const { return Info().m_dwMultiRankingPoint; }
  void SaveMultiRankingPoint();
  std::uint32_t LoadMultiRankingPoint() const;

  int GetRankBadge(int _Rank) const;
  // Shows badge `_Badge` on the image and number label, gives its rank range text and returns
  // its title in the player's language.
  std::string ShowRankBadge(int _Badge, eng::Image* _Sprite, eng::Text* _Label, std::string& _UILabelRank) const;
  void SaveMultiMyBadge();
  int LoadMultiMyBadge() const;

 protected:
  // The loading passes of construction: only the items the bundle holds entries for, so a
  // bundle without its item lists loads what it has instead of failing.
  void LoadFishCounts();
  void LoadTreasures();

 private:
  int FishInBook() const;
  FishBookGroupBundle& Book() const { return Bundle().FishBookGroup; }
  TreasureBookGroupBundle& Treasure() const { return Bundle().TreasureBookGroup; }
  std::size_t Fish(int wFishID) const;
  std::size_t Map(int wMapID) const;
  std::size_t TreasurePosition(int index) const;
  bool RewardIsReady(std::size_t fish) const;
  void KeepStoredRecord(std::size_t fish);
};
