#include "model/PlayerCollections.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/PlayerModelHooks.h"
#include "model/RankBadgeView.h"
#include "model/SecureEntry.h"

namespace {

constexpr std::array<int, 16> kFirstCatchAchievementFish = {10, 11, 21, 22, 32, 33, 43, 44,
                                                            54, 55, 65, 66, 76, 77, 87, 88};
constexpr const char* kBadgeAtlas = "Zr_Etc00";
constexpr float kNoRecord = -1.0f;

// Catches a grade needs before its fish-book reward; other grades count without a limit.
bool GradeIsFull(std::uint16_t grade, std::uint16_t count) {
  return (grade == 0 && count >= 5) || (grade == 1 && count >= 7) || (grade == 2 && count >= 10);
}

template <class T>
std::vector<T>& Present(std::optional<std::vector<T>>& values, std::size_t index, const char* what) {
  if (!values || index >= values->size()) {
    throw std::logic_error(std::string("the player bundle has no ") + what + " entry " + std::to_string(index) +
                           "; it was not made by GenerateNew");
  }
  return *values;
}

}  // namespace

std::size_t PlayerCollections::Fish(int wFishID) const {
  const std::size_t i = SecureEntry::Index(Keys().m_szSaveFishCount, wFishID, 1, "fish id");
  FishBookGroupBundle& book = Book();
  Present(book.m_wFishCount, i, "fish count");
  Present(book.m_wFishBookCount, i, "fish grade");
  Present(book.m_fFishBestLength, i, "best length");
  Present(book.m_wFishRankingPoint, i, "ranking point");
  Present(book.m_szFishDate, i, "fish date");
  Present(book.m_wFishMoney, i, "fish money");
  return i;
}

std::size_t PlayerCollections::Map(int wMapID) const {
  const std::size_t i = SecureEntry::Index(Keys().m_szSaveMapWorkmanship, wMapID, 1, "map id");
  if (i >= Bundle().MapInfoGroup.m_wMapWorkmanship.size()) {
    throw std::out_of_range("map id " + std::to_string(wMapID) + " is beyond the map scores");
  }
  return i;
}

bool PlayerCollections::RewardIsReady(std::size_t fish) const {
  const FishBookGroupBundle& book = Book();
  return GradeIsFull((*book.m_wFishBookCount)[fish], (*book.m_wFishCount)[fish]);
}

void PlayerCollections::SaveFishCount(int wFishID, bool isFishCount) {
  const std::size_t i = Fish(wFishID);
  std::vector<std::uint16_t>& counts = *Book().m_wFishCount;
  if (isFishCount) {
    if (RewardIsReady(i)) return;  // the catch waits until the reward is taken
    counts[i] = static_cast<std::uint16_t>(LoadFishCount(wFishID) + 1);
    const bool firstCatch = (*Book().m_wFishBookCount)[i] == 0 && counts[i] == 1;
    const bool hasAchievement = std::find(kFirstCatchAchievementFish.begin(), kFirstCatchAchievementFish.end(),
                                          wFishID) != kFirstCatchAchievementFish.end();
    if (firstCatch && hasAchievement) {
      if (auto& report = core_.Hooks().reportFirstCatchAchievement) report(wFishID);
    }
  }
  SecureEntry::SaveInt(Keys().m_szSaveFishCount[i], counts[i]);
}

int PlayerCollections::LoadFishCount(int wFishID) const {
  const std::size_t i = Fish(wFishID);
  return static_cast<std::uint16_t>(SecureEntry::LoadInt(Keys().m_szSaveFishCount[i], (*Book().m_wFishCount)[i]));
}

int PlayerCollections::LoadFishBookCount(int wFishBookID) const {
  const std::size_t i = Fish(wFishBookID);
  return static_cast<std::uint16_t>(
      SecureEntry::LoadInt(Keys().m_szSaveFishBookCount[i], (*Book().m_wFishBookCount)[i]));
}

void PlayerCollections::SaveFishBookCount(int wFishBookID) {
  const std::size_t i = Fish(wFishBookID);
  SecureEntry::SaveInt(Keys().m_szSaveFishBookCount[i], (*Book().m_wFishBookCount)[i]);
}

void PlayerCollections::KeepStoredRecord(std::size_t fish) {
  FishBookGroupBundle& book = Book();
  const SaveDataGroupBundle& keys = Keys();
  (*book.m_fFishBestLength)[fish] = SecureEntry::LoadFloat(keys.m_szSaveFishBestLength[fish], (*book.m_fFishBestLength)[fish]);
  (*book.m_wFishRankingPoint)[fish] =
      SecureEntry::LoadUShort(keys.m_szSaveFishRankingPoint[fish], (*book.m_wFishRankingPoint)[fish]);
  auto& date = (*book.m_szFishDate)[fish];
  std::string text = SecureEntry::LoadText(keys.m_szSaveFishDate[fish], date.value_or(""));
  if (date || !text.empty()) date = std::move(text);  // a fish never caught keeps no date
  (*book.m_wFishMoney)[fish] = SecureEntry::LoadUShort(keys.m_szSaveFishMoney[fish], (*book.m_wFishMoney)[fish]);
}

void PlayerCollections::SaveFishData(int wFishID) {
  const std::size_t i = Fish(wFishID);
  FishBookGroupBundle& book = Book();
  const SaveDataGroupBundle& keys = Keys();
  float& length = (*book.m_fFishBestLength)[i];
  if ((*book.m_wFishCount)[i] > 0 || (*book.m_wFishBookCount)[i] > 0) {
    const float stored = SecureEntry::LoadFloat(keys.m_szSaveFishBestLength[i], kNoRecord);
    const bool hasRecord = stored >= 0;
    if (hasRecord && !(length > stored)) {
      KeepStoredRecord(i);
      return;
    }
  } else {
    length = 0;
    (*book.m_wFishRankingPoint)[i] = 0;
    (*book.m_szFishDate)[i] = std::string();
  }
  SecureEntry::SaveFloat(keys.m_szSaveFishBestLength[i], length);
  SecureEntry::SaveInt(keys.m_szSaveFishRankingPoint[i], (*book.m_wFishRankingPoint)[i]);
  SecureEntry::SaveText(keys.m_szSaveFishDate[i], (*book.m_szFishDate)[i].value_or(""));
  SecureEntry::SaveInt(keys.m_szSaveFishMoney[i], (*book.m_wFishMoney)[i]);
}

int PlayerCollections::FishInBook() const {
  const FishBookGroupBundle& book = Book();
  std::size_t count = Keys().m_szSaveFishCount.size();
  auto bound = [&count](const auto& values) { count = std::min(count, values ? values->size() : 0); };
  bound(book.m_wFishCount);
  bound(book.m_wFishBookCount);
  bound(book.m_fFishBestLength);
  bound(book.m_wFishRankingPoint);
  bound(book.m_szFishDate);
  bound(book.m_wFishMoney);
  return static_cast<int>(count);
}

void PlayerCollections::LoadFishData() {
  const int fishCount = FishInBook();
  for (int id = 1; id <= fishCount; ++id) KeepStoredRecord(Fish(id));
}

void PlayerCollections::LoadFishCounts() {
  const int fishCount = std::min(FishInBook(), static_cast<int>(core_.Tables().GetTblFishInfo().size()));
  for (int id = 1; id <= fishCount; ++id) {
    const auto i = static_cast<std::size_t>(id - 1);
    (*Book().m_wFishCount)[i] = static_cast<std::uint16_t>(LoadFishCount(id));
    (*Book().m_wFishBookCount)[i] = static_cast<std::uint16_t>(LoadFishBookCount(id));
  }
}

void PlayerCollections::LoadTreasures() {
  TreasureBookGroupBundle& treasure = Treasure();
  const SaveDataGroupBundle& keys = Keys();
  for (std::size_t p = 0; p < keys.m_szTreasureBuff.size() && p < treasure.m_wTreasureBuff.size(); ++p) {
    treasure.m_wTreasureBuff[p] = LoadTreasureBuff(static_cast<int>(p));
  }
  for (std::size_t p = 0; p < keys.m_szRewardTreasureNum.size() && p < treasure.m_wRewardTreasureNum.size(); ++p) {
    treasure.m_wRewardTreasureNum[p] = LoadRewardTreasureNum(static_cast<int>(p));
  }
  std::size_t positions = std::min({static_cast<std::size_t>(std::max(core_.Tables().m_treasureAmount, 0)),
                                    keys.m_szTreasureCount.size(), keys.m_szTreasureFirstGet.size()});
  if (!treasure.m_wTreasureCount || !treasure.m_wTreasureFirstGet) positions = 0;
  positions = std::min({positions, positions ? treasure.m_wTreasureCount->size() : 0,
                        positions ? treasure.m_wTreasureFirstGet->size() : 0});
  for (std::size_t p = 0; p < positions; ++p) {
    (*treasure.m_wTreasureCount)[p] = LoadTreasureBookCount(static_cast<int>(p));
    (*treasure.m_wTreasureFirstGet)[p] = LoadTreasureFirstGet(static_cast<int>(p));
  }
}

float PlayerCollections::LoadFishBestLength(int wFishID) const {
  const std::size_t i = Fish(wFishID);
  return SecureEntry::LoadFloat(Keys().m_szSaveFishBestLength[i], (*Book().m_fFishBestLength)[i]);
}

bool PlayerCollections::BookNew() {
  const FishBookGroupBundle& book = Book();
  const std::size_t rows = std::min({core_.Tables().GetTblFishBook().size(), core_.Tables().GetTblFishInfo().size(),
                                     book.m_wFishCount ? book.m_wFishCount->size() : 0,
                                     book.m_wFishBookCount ? book.m_wFishBookCount->size() : 0});
  bool ready = false;
  for (std::size_t i = 0; i < rows && !ready; ++i) ready = RewardIsReady(i);
  SetFlagBookNew(ready);
  SaveBookNew();
  return ready;
}

void PlayerCollections::LoadBookReward() {
  const std::vector<std::string>& keys = Keys().m_szSaveBookReward;
  auto& flags = Book().m_flagBookReward;
  const std::size_t maps = flags ? std::min(keys.size(), flags->size()) : 0;
  for (std::size_t i = 0; i < maps; ++i) (*flags)[i] = SecureEntry::LoadFlag01(keys[i], false);
}

void PlayerCollections::SaveBookReward(int wMapID) {
  const std::size_t i = SecureEntry::Index(Keys().m_szSaveBookReward, wMapID, 1, "map id");
  SecureEntry::SaveFlag01(Keys().m_szSaveBookReward[i], Present(Book().m_flagBookReward, i, "map reward")[i]);
}

void PlayerCollections::SaveBookNew() { SecureEntry::SaveFlag01(Keys().m_szSaveBookNew, System().m_flagBookNew); }
bool PlayerCollections::LoadBookNew() {
  System().m_flagBookNew = SecureEntry::LoadFlag01(Keys().m_szSaveBookNew, false);
  return System().m_flagBookNew;
}
void PlayerCollections::SaveMapNew() { SecureEntry::SaveFlag01(Keys().m_szSaveMapNew, System().m_flagMapNew); }
bool PlayerCollections::LoadMapNew() {
  System().m_flagMapNew = SecureEntry::LoadFlag01(Keys().m_szSaveMapNew, false);
  return System().m_flagMapNew;
}

bool PlayerCollections::GetNewFlagCheck() const {
  return Treasure().m_flagTreasureNew || System().m_flagBookNew || System().m_flagMapNew;
}

void PlayerCollections::SaveMapID() { SecureEntry::SaveInt(Keys().m_szSaveMapID, Bundle().MapInfoGroup.m_wMapID); }
std::uint16_t PlayerCollections::LoadMapID() const {
  return SecureEntry::LoadUShort(Keys().m_szSaveMapID, Bundle().MapInfoGroup.m_wMapID);
}

void PlayerCollections::SaveMapData(int wMapID) {
  const std::size_t i = Map(wMapID);
  const MapInfoGroupBundle& map = Bundle().MapInfoGroup;
  const SaveDataGroupBundle& keys = Keys();
  SecureEntry::SaveInt(keys.m_szSaveMapWorkmanship[i], map.m_wMapWorkmanship[i]);
  SecureEntry::SaveInt(keys.m_szSaveMapRarityScore[i], map.m_wRarityScore[i]);
  SecureEntry::SaveInt(keys.m_szSaveMapSuccessCount[i], map.m_wSuccessCount[i]);
}

void PlayerCollections::LoadMapData() {
  MapInfoGroupBundle& map = Bundle().MapInfoGroup;
  const SaveDataGroupBundle& keys = Keys();
  const int maps = static_cast<int>(std::min(keys.m_szSaveMapWorkmanship.size(), map.m_wMapWorkmanship.size()));
  for (int id = 1; id <= maps; ++id) {
    const std::size_t i = Map(id);
    map.m_wMapWorkmanship[i] = SecureEntry::LoadUShort(keys.m_szSaveMapWorkmanship[i], map.m_wMapWorkmanship[i]);
    map.m_wRarityScore[i] = SecureEntry::LoadUShort(keys.m_szSaveMapRarityScore[i], map.m_wRarityScore[i]);
    map.m_wSuccessCount[i] = SecureEntry::LoadUShort(keys.m_szSaveMapSuccessCount[i], map.m_wSuccessCount[i]);
  }
}

std::uint16_t PlayerCollections::GetTreasureCount(int index) const {
  const std::size_t i = SecureEntry::Index(Keys().m_szTreasureCount, index, 0, "treasure position");
  return Present(Treasure().m_wTreasureCount, i, "treasure count")[i];
}

void PlayerCollections::SetTreasureCount(int index, std::uint16_t value) {
  const std::size_t i = SecureEntry::Index(Keys().m_szTreasureCount, index, 0, "treasure position");
  Present(Treasure().m_wTreasureCount, i, "treasure count")[i] = value;
}

void PlayerCollections::SaveTreasureBookCount(int wTreasureID) {
  const std::size_t i = SecureEntry::Index(Keys().m_szTreasureCount, wTreasureID, 0, "treasure position");
  SecureEntry::SaveInt(Keys().m_szTreasureCount[i], Present(Treasure().m_wTreasureCount, i, "treasure count")[i]);
}

std::uint16_t PlayerCollections::LoadTreasureBookCount(int wTreasureID) const {
  const std::size_t i = SecureEntry::Index(Keys().m_szTreasureCount, wTreasureID, 0, "treasure position");
  return SecureEntry::LoadUShort(Keys().m_szTreasureCount[i], Present(Treasure().m_wTreasureCount, i, "treasure count")[i]);
}

void PlayerCollections::SaveTreasureFirstGet(int wTreasureID) {
  const std::size_t i = SecureEntry::Index(Keys().m_szTreasureFirstGet, wTreasureID, 0, "treasure position");
  SecureEntry::SaveBool(Keys().m_szTreasureFirstGet[i], Present(Treasure().m_wTreasureFirstGet, i, "treasure first get")[i]);
}

bool PlayerCollections::LoadTreasureFirstGet(int wTreasureID) const {
  const std::size_t i = SecureEntry::Index(Keys().m_szTreasureFirstGet, wTreasureID, 0, "treasure position");
  return SecureEntry::LoadBool(Keys().m_szTreasureFirstGet[i],
                               Present(Treasure().m_wTreasureFirstGet, i, "treasure first get")[i]);
}

void PlayerCollections::SaveTreasureBuff(int wTreasureID) {
  const std::size_t i = SecureEntry::Index(Keys().m_szTreasureBuff, wTreasureID, 0, "treasure buff");
  SecureEntry::SaveInt(Keys().m_szTreasureBuff[i], Treasure().m_wTreasureBuff.at(i));
}

std::uint16_t PlayerCollections::LoadTreasureBuff(int wTreasureID) const {
  const std::size_t i = SecureEntry::Index(Keys().m_szTreasureBuff, wTreasureID, 0, "treasure buff");
  return SecureEntry::LoadUShort(Keys().m_szTreasureBuff[i], Treasure().m_wTreasureBuff.at(i));
}

void PlayerCollections::SaveRewardTreasureNum(int wNum) {
  const std::size_t i = SecureEntry::Index(Keys().m_szRewardTreasureNum, wNum, 0, "treasure reward number");
  SecureEntry::SaveInt(Keys().m_szRewardTreasureNum[i], Treasure().m_wRewardTreasureNum.at(i));
}

int PlayerCollections::LoadRewardTreasureNum(int wNum) const {
  const std::size_t i = SecureEntry::Index(Keys().m_szRewardTreasureNum, wNum, 0, "treasure reward number");
  return SecureEntry::LoadInt(Keys().m_szRewardTreasureNum[i], Treasure().m_wRewardTreasureNum.at(i));
}

bool PlayerCollections::TreasureNew() {
  const auto& firstGets = Treasure().m_wTreasureFirstGet;
  const std::size_t positions = std::min(Keys().m_szTreasureFirstGet.size(), firstGets ? firstGets->size() : 0);
  bool any = false;
  for (std::size_t i = 0; i < positions && !any; ++i) any = (*firstGets)[i];
  Treasure().m_flagTreasureNew = any;
  SaveTreasureNew();
  return any;
}

void PlayerCollections::SaveTreasureNew() {
  SecureEntry::SaveFlag01(Keys().m_szTreasureNew, Treasure().m_flagTreasureNew);
}
bool PlayerCollections::LoadTreasureNew() {
  Treasure().m_flagTreasureNew = SecureEntry::LoadFlag01(Keys().m_szTreasureNew, false);
  return Treasure().m_flagTreasureNew;
}
void PlayerCollections::SaveFlagTreasureCheck() {
  SecureEntry::SaveBool(Keys().m_szTreasureCheck, Treasure().m_flagTreasureCheck);
}
bool PlayerCollections::LoadFlagTreasureCheck() const {
  return SecureEntry::LoadBool(Keys().m_szTreasureCheck, Treasure().m_flagTreasureCheck);
}

void PlayerCollections::SaveRankingPoint() { SecureEntry::SaveLong(Keys().m_szSaveRankingPoint, Info().m_dwRankingPoint); }
std::uint32_t PlayerCollections::LoadRankingPoint() const {
  return SecureEntry::LoadUIntFromLong(Keys().m_szSaveRankingPoint, Info().m_dwRankingPoint);
}
void PlayerCollections::SaveMultiRankingPoint() {
  SecureEntry::SaveLong(Keys().m_szSaveMultiRankingPoint, Info().m_dwMultiRankingPoint);
}
std::uint32_t PlayerCollections::LoadMultiRankingPoint() const {
  return SecureEntry::LoadUIntFromLong(Keys().m_szSaveMultiRankingPoint, Info().m_dwMultiRankingPoint);
}

int PlayerCollections::GetRankBadge(int _Rank) const {
  if (_Rank == 1) return 1;
  if (_Rank <= 0) return 13;
  constexpr std::array<int, 11> kBounds = {10, 50, 100, 500, 1000, 5000, 10000, 25000, 50000, 100000, 200000};
  for (std::size_t i = 0; i < kBounds.size(); ++i) {
    if (_Rank <= kBounds[i]) return static_cast<int>(i) + 2;
  }
  return 13;
}

std::string PlayerCollections::ShowRankBadge(int _Badge, eng::Image* _Sprite, eng::Text* _Label,
                                             std::string& _UILabelRank) const {
  const RankBadgeView view = RankBadgeView::Of(_Badge);
  eng::Transform* numberParent = _Label && _Label->transform() ? _Label->transform()->parent() : nullptr;
  if (numberParent) numberParent->gameObject()->SetActive(true);
  if (_Label) _Label->text = view.number;
  if (numberParent && !view.numberShown) numberParent->gameObject()->SetActive(false);
  _UILabelRank = view.rangeText;
  const PlayerModelHooks& hooks = core_.Hooks();
  if (_Sprite && hooks.atlasSprite) _Sprite->SetSprite(hooks.atlasSprite(kBadgeAtlas, view.spriteName));
  return hooks.multiplayText ? hooks.multiplayText(view.titleKey) : view.titleKey;
}

void PlayerCollections::SaveMultiMyBadge() {
  SecureEntry::SaveInt(Keys().m_szSaveMultiMyBadge, Bundle().MultiGroup.m_MultiMyBadge);
}
int PlayerCollections::LoadMultiMyBadge() const {
  return SecureEntry::LoadInt(Keys().m_szSaveMultiMyBadge, Bundle().MultiGroup.m_MultiMyBadge);
}
