/*
 * Keeps the player's fish book, map scores, treasures and ranking in step with storage, one
 * persisted entry and position at a time. A caller's id is first turned into a checked list
 * position, which then serves both the bundle lists and the stored keys. Bulk loads instead limit
 * their loops to what the keys and the lists both cover, so short or absent lists load less and do
 * not throw. Catches raise a fish's count until its grade is full, and that state drives the "new"
 * flag of the book. Rank badges are worked out from fixed bounds and shown through optional
 * widgets and hooks.
 */
#include "model/PlayerCollections.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "model/PlayerModelHooks.h"
#include "model/RankBadgeView.h"
#include "data/prefs/SecurityPlayerPrefs.h"

namespace {

// These are fish ids, not list positions; SaveFishCount searches them with the id it was given.
constexpr std::array<int, 16> kFirstCatchAchievementFish = {10, 11, 21, 22, 32, 33, 43, 44,
                                                            54, 55, 65, 66, 76, 77, 87, 88};
constexpr const char* kBadgeAtlas = "Zr_Etc00";
// Negative, so that a missing record differs from a stored length of 0.
constexpr float kNoRecord = -1.0f;

// Catches a grade needs before its fish-book reward; other grades count without a limit.
bool GradeIsFull(std::uint16_t grade, std::uint16_t count) {
  // The test is "at least", so a count already past its limit still reads as full. Grade 3 and
  // above is not full at any count.
  return (grade == 0 && count >= 5) || (grade == 1 && count >= 7) || (grade == 2 && count >= 10);
}

// Guards an optional list before it is dereferenced. An absent or short list is a fault in how the
// bundle was made, hence logic_error and not out_of_range.
template <class T>
std::vector<T>& Present(std::optional<std::vector<T>>& values, std::size_t index, const char* what) {
  if (!values || index >= values->size()) {
    throw std::logic_error(std::string("the player bundle has no ") + what + " entry " + std::to_string(index) +
                           "; it was not made by GenerateNew");
  }
  return *values;
}

}  // namespace

// Turns a fish id, counted from 1, into a position counted from 0. All six per-fish lists are
// checked here once, so callers can dereference any of them at the returned position without a
// test of their own.
std::size_t PlayerCollections::Fish(int wFishID) const {
  const std::size_t i = Position(ePlayerEntry::FishCount, wFishID, 1, "fish id");
  FishBookGroupBundle& book = Book();
  Present(book.m_wFishCount, i, "fish count");
  Present(book.m_wFishBookCount, i, "fish grade");
  Present(book.m_fFishBestLength, i, "best length");
  Present(book.m_wFishRankingPoint, i, "ranking point");
  Present(book.m_szFishDate, i, "fish date");
  Present(book.m_wFishMoney, i, "fish money");
  return i;
}

// Map ids also start at 1. The extra size test covers the score list, which can be shorter than
// the number of stored keys.
std::size_t PlayerCollections::Map(int wMapID) const {
  const std::size_t i = Position(ePlayerEntry::MapWorkmanship, wMapID, 1, "map id");
  if (i >= Bundle().MapInfoGroup.m_wMapWorkmanship.size()) {
    throw std::out_of_range("map id " + std::to_string(wMapID) + " is beyond the map scores");
  }
  return i;
}

// Dereferences both lists directly, so the position must already be checked: SaveFishCount gets it
// from Fish, and BookNew limits its loop by the list sizes.
bool PlayerCollections::RewardIsReady(std::size_t fish) const {
  const FishBookGroupBundle& book = Book();
  return GradeIsFull((*book.m_wFishBookCount)[fish], (*book.m_wFishCount)[fish]);
}

// With isFishCount set this records one more catch; without it the count in memory is stored as it
// is. When the grade is full, a catch returns early and neither memory nor storage changes.
void PlayerCollections::SaveFishCount(int wFishID, bool isFishCount) {
  const std::size_t i = Fish(wFishID);
  std::vector<std::uint16_t>& counts = *Book().m_wFishCount;
  if (isFishCount) {
    if (RewardIsReady(i)) return;  // the catch waits until the reward is taken
    // Counts on from the stored value, not from the one in memory: with 3 stored, memory becomes 4
    // and 4 is saved below.
    counts[i] = static_cast<std::uint16_t>(LoadFishCount(wFishID) + 1);
    // Must come after the increment, since a first catch is a count of exactly 1 at grade 0. At a
    // later grade a count of 1 reports nothing.
    const bool firstCatch = (*Book().m_wFishBookCount)[i] == 0 && counts[i] == 1;
    const bool hasAchievement = std::find(kFirstCatchAchievementFish.begin(), kFirstCatchAchievementFish.end(),
                                          wFishID) != kFirstCatchAchievementFish.end();
    if (firstCatch && hasAchievement) {
      if (auto& report = core_.Hooks().reportFirstCatchAchievement) report(wFishID);
    }
  }
  Save(ePlayerEntry::FishCount, i);
}

// Returns the stored count and leaves the bundle alone; LoadFishCounts copies it in.
int PlayerCollections::LoadFishCount(int wFishID) const {
  const std::size_t i = Fish(wFishID);
  return Read<std::uint16_t>(ePlayerEntry::FishCount, i);
}

int PlayerCollections::LoadFishBookCount(int wFishBookID) const {
  const std::size_t i = Fish(wFishBookID);
  return Read<std::uint16_t>(ePlayerEntry::FishBookCount, i);
}

void PlayerCollections::SaveFishBookCount(int wFishBookID) {
  const std::size_t i = Fish(wFishBookID);
  Save(ePlayerEntry::FishBookCount, i);
}

// Replaces the record in memory with the stored one. SaveFishData uses it to drop a catch that
// beat nothing, and LoadFishData to fill the book. The position must come from Fish, because the
// date list is dereferenced directly.
void PlayerCollections::KeepStoredRecord(std::size_t fish) {
  Load(ePlayerEntry::FishBestLength, fish);
  Load(ePlayerEntry::FishRankingPoint, fish);
  auto& date = (*Book().m_szFishDate)[fish];
  std::string text = Read<std::string>(ePlayerEntry::FishDate, fish);
  if (date || !text.empty()) date = std::move(text);  // a fish never caught keeps no date
  Load(ePlayerEntry::FishMoney, fish);
}

// Stores the fish's record if it is a new best, and otherwise puts the stored record back into
// memory. Length, ranking point, date and money belong to one catch, so they are kept or replaced
// together.
void PlayerCollections::SaveFishData(int wFishID) {
  const std::size_t i = Fish(wFishID);
  FishBookGroupBundle& book = Book();
  float& length = (*book.m_fFishBestLength)[i];
  // A grade above 0 also counts as caught, even when the count is 0.
  if ((*book.m_wFishCount)[i] > 0 || (*book.m_wFishBookCount)[i] > 0) {
    const std::string key = PersistedEntries::Get(ePlayerEntry::FishBestLength).Key(Bundle(), i);
    const float stored = SecurityPlayerPrefs::GetFloat(key, kNoRecord);
    const bool hasRecord = stored >= 0;
    // Written as a negation so that an equal length, or a NaN, keeps the old record. With 52.0
    // stored, 52.0 restores the stored data and 52.5 goes on to be saved. With no record, any
    // length is saved.
    if (hasRecord && !(length > stored)) {
      KeepStoredRecord(i);
      return;
    }
  } else {
    // A fish never caught is stored with an empty record; its money is not cleared and is saved as
    // it stands.
    length = 0;
    (*book.m_wFishRankingPoint)[i] = 0;
    (*book.m_szFishDate)[i] = std::string();
  }
  Save(ePlayerEntry::FishBestLength, i);
  Save(ePlayerEntry::FishRankingPoint, i);
  Save(ePlayerEntry::FishDate, i);
  Save(ePlayerEntry::FishMoney, i);
}

// The number of fish that every per-fish list and the stored keys cover, so that Fish accepts each
// id from 1 to this count. One absent list makes it 0; keys for 88 fish with a list of 80 give 80.
int PlayerCollections::FishInBook() const {
  const FishBookGroupBundle& book = Book();
  std::size_t count = PersistedEntries::Get(ePlayerEntry::FishCount).Count(Bundle());
  // Generic, because the lists hold different element types.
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

// Also limited by the fish table, so ids without a table row keep the counts they have in memory.
void PlayerCollections::LoadFishCounts() {
  const int fishCount = std::min(FishInBook(), static_cast<int>(core_.Tables().GetTblFishInfo().size()));
  for (int id = 1; id <= fishCount; ++id) {
    // FishInBook has already covered this position, so both lists can be dereferenced below.
    const auto i = static_cast<std::size_t>(id - 1);
    (*Book().m_wFishCount)[i] = static_cast<std::uint16_t>(LoadFishCount(id));
    (*Book().m_wFishBookCount)[i] = static_cast<std::uint16_t>(LoadFishBookCount(id));
  }
}

// Loads three groups with separate limits: buffs, reward numbers, then counts with their first-get
// flags. Each loop ends at the shorter of keys and list, and positions beyond that keep their
// values.
void PlayerCollections::LoadTreasures() {
  TreasureBookGroupBundle& treasure = Treasure();
  const std::size_t buffs = PersistedEntries::Get(ePlayerEntry::TreasureBuff).Count(Bundle());
  for (std::size_t p = 0; p < buffs && p < treasure.m_wTreasureBuff.size(); ++p) {
    treasure.m_wTreasureBuff[p] = LoadTreasureBuff(static_cast<int>(p));
  }
  const std::size_t rewards = PersistedEntries::Get(ePlayerEntry::RewardTreasureNum).Count(Bundle());
  for (std::size_t p = 0; p < rewards && p < treasure.m_wRewardTreasureNum.size(); ++p) {
    treasure.m_wRewardTreasureNum[p] = LoadRewardTreasureNum(static_cast<int>(p));
  }
  // A negative amount is raised to 0 before the cast, which would otherwise turn it into a huge
  // limit.
  std::size_t positions = std::min({static_cast<std::size_t>(std::max(core_.Tables().m_treasureAmount, 0)),
                                    PersistedEntries::Get(ePlayerEntry::TreasureBookCount).Count(Bundle()),
                                    PersistedEntries::Get(ePlayerEntry::TreasureFirstGet).Count(Bundle())});
  // Both lists are needed, as one loop fills them side by side. This has to come before their
  // sizes are read.
  if (!treasure.m_wTreasureCount || !treasure.m_wTreasureFirstGet) positions = 0;
  if (positions) {
    positions = std::min({positions, treasure.m_wTreasureCount->size(), treasure.m_wTreasureFirstGet->size()});
  }
  for (std::size_t p = 0; p < positions; ++p) {
    (*treasure.m_wTreasureCount)[p] = LoadTreasureBookCount(static_cast<int>(p));
    (*treasure.m_wTreasureFirstGet)[p] = LoadTreasureFirstGet(static_cast<int>(p));
  }
}

float PlayerCollections::LoadFishBestLength(int wFishID) const {
  return Read<float>(ePlayerEntry::FishBestLength, Fish(wFishID));
}

// Works the flag out afresh from the counts in memory and stops at the first fish whose reward is
// ready. The flag is saved on each call, also when it is false, so a taken reward clears it.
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
  const auto& flags = Book().m_flagBookReward;
  const std::size_t keys = PersistedEntries::Get(ePlayerEntry::BookReward).Count(Bundle());
  // An absent list gives 0 maps, so the loop does not run.
  const std::size_t maps = flags ? std::min(keys, flags->size()) : 0;
  for (std::size_t i = 0; i < maps; ++i) Load(ePlayerEntry::BookReward, i);
}

void PlayerCollections::SaveBookReward(int wMapID) {
  const std::size_t i = Position(ePlayerEntry::BookReward, wMapID, 1, "map id");
  Present(Book().m_flagBookReward, i, "map reward");
  Save(ePlayerEntry::BookReward, i);
}

void PlayerCollections::SaveBookNew() { Save(ePlayerEntry::BookNew); }
// Puts the stored flag into the bundle and returns it from there, unlike loads such as LoadMapID,
// which leave memory unchanged.
bool PlayerCollections::LoadBookNew() {
  Load(ePlayerEntry::BookNew);
  return System().m_flagBookNew;
}
void PlayerCollections::SaveMapNew() { Save(ePlayerEntry::MapNew); }
bool PlayerCollections::LoadMapNew() {
  Load(ePlayerEntry::MapNew);
  return System().m_flagMapNew;
}

// Reads the three flags as they stand in memory. BookNew and TreasureNew must run first if the
// counts or first-get flags have changed.
bool PlayerCollections::GetNewFlagCheck() const {
  return Treasure().m_flagTreasureNew || System().m_flagBookNew || System().m_flagMapNew;
}

void PlayerCollections::SaveMapID() { Save(ePlayerEntry::MapID); }
std::uint16_t PlayerCollections::LoadMapID() const { return Read<std::uint16_t>(ePlayerEntry::MapID); }

void PlayerCollections::SaveMapData(int wMapID) {
  const std::size_t i = Map(wMapID);
  Save(ePlayerEntry::MapWorkmanship, i);
  Save(ePlayerEntry::MapRarityScore, i);
  Save(ePlayerEntry::MapSuccessCount, i);
}

// The limit uses the same two sizes that Map checks, so no id in the loop makes it throw.
void PlayerCollections::LoadMapData() {
  const int maps = static_cast<int>(std::min(PersistedEntries::Get(ePlayerEntry::MapWorkmanship).Count(Bundle()),
                                             Bundle().MapInfoGroup.m_wMapWorkmanship.size()));
  for (int id = 1; id <= maps; ++id) {
    const std::size_t i = Map(id);
    Load(ePlayerEntry::MapWorkmanship, i);
    Load(ePlayerEntry::MapRarityScore, i);
    Load(ePlayerEntry::MapSuccessCount, i);
  }
}

// Treasure positions start at 0, unlike fish and map ids. Both treasure lists are checked, even
// when the caller uses one of them.
std::size_t PlayerCollections::TreasurePosition(int index) const {
  const std::size_t i = Position(ePlayerEntry::TreasureBookCount, index, 0, "treasure position");
  Present(Treasure().m_wTreasureCount, i, "treasure count");
  Present(Treasure().m_wTreasureFirstGet, i, "treasure first get");
  return i;
}

std::uint16_t PlayerCollections::GetTreasureCount(int index) const {
  return (*Treasure().m_wTreasureCount)[TreasurePosition(index)];
}
void PlayerCollections::SetTreasureCount(int index, std::uint16_t value) {
  (*Treasure().m_wTreasureCount)[TreasurePosition(index)] = value;
}
void PlayerCollections::SaveTreasureBookCount(int wTreasureID) {
  Save(ePlayerEntry::TreasureBookCount, TreasurePosition(wTreasureID));
}
std::uint16_t PlayerCollections::LoadTreasureBookCount(int wTreasureID) const {
  return Read<std::uint16_t>(ePlayerEntry::TreasureBookCount, TreasurePosition(wTreasureID));
}
void PlayerCollections::SaveTreasureFirstGet(int wTreasureID) {
  Save(ePlayerEntry::TreasureFirstGet, TreasurePosition(wTreasureID));
}
bool PlayerCollections::LoadTreasureFirstGet(int wTreasureID) const {
  return Read<bool>(ePlayerEntry::TreasureFirstGet, TreasurePosition(wTreasureID));
}
void PlayerCollections::SaveTreasureBuff(int wTreasureID) {
  Save(ePlayerEntry::TreasureBuff, Position(ePlayerEntry::TreasureBuff, wTreasureID, 0, "treasure buff"));
}
std::uint16_t PlayerCollections::LoadTreasureBuff(int wTreasureID) const {
  return Read<std::uint16_t>(ePlayerEntry::TreasureBuff,
                             Position(ePlayerEntry::TreasureBuff, wTreasureID, 0, "treasure buff"));
}
void PlayerCollections::SaveRewardTreasureNum(int wNum) {
  Save(ePlayerEntry::RewardTreasureNum, Position(ePlayerEntry::RewardTreasureNum, wNum, 0, "treasure reward number"));
}
int PlayerCollections::LoadRewardTreasureNum(int wNum) const {
  return Read<int>(ePlayerEntry::RewardTreasureNum,
                   Position(ePlayerEntry::RewardTreasureNum, wNum, 0, "treasure reward number"));
}

// True while at least one first-get flag is set in memory. The result is kept in the bundle and
// saved on each call; an absent list counts as no flags and gives false.
bool PlayerCollections::TreasureNew() {
  const auto& firstGets = Treasure().m_wTreasureFirstGet;
  const std::size_t positions = std::min(PersistedEntries::Get(ePlayerEntry::TreasureFirstGet).Count(Bundle()),
                                         firstGets ? firstGets->size() : 0);
  bool any = false;
  for (std::size_t i = 0; i < positions && !any; ++i) any = (*firstGets)[i];
  Treasure().m_flagTreasureNew = any;
  SaveTreasureNew();
  return any;
}

void PlayerCollections::SaveTreasureNew() { Save(ePlayerEntry::TreasureNew); }
bool PlayerCollections::LoadTreasureNew() {
  Load(ePlayerEntry::TreasureNew);
  return Treasure().m_flagTreasureNew;
}
void PlayerCollections::SaveFlagTreasureCheck() { Save(ePlayerEntry::FlagTreasureCheck); }
bool PlayerCollections::LoadFlagTreasureCheck() const { return Read<bool>(ePlayerEntry::FlagTreasureCheck); }

void PlayerCollections::SaveRankingPoint() { Save(ePlayerEntry::RankingPoint); }
std::uint32_t PlayerCollections::LoadRankingPoint() const { return Read<std::uint32_t>(ePlayerEntry::RankingPoint); }
void PlayerCollections::SaveMultiRankingPoint() { Save(ePlayerEntry::MultiRankingPoint); }
std::uint32_t PlayerCollections::LoadMultiRankingPoint() const {
  return Read<std::uint32_t>(ePlayerEntry::MultiRankingPoint);
}

// Maps a rank to a badge from 1 to 13, where a lower badge is a better rank. Rank 1 has its own
// badge, and a rank of 0 or less shares 13 with ranks beyond 200000.
int PlayerCollections::GetRankBadge(int _Rank) const {
  if (_Rank == 1) return 1;
  if (_Rank <= 0) return 13;
  constexpr std::array<int, 11> kBounds = {10, 50, 100, 500, 1000, 5000, 10000, 25000, 50000, 100000, 200000};
  for (std::size_t i = 0; i < kBounds.size(); ++i) {
    // Bounds are inclusive and the first match wins, so they must stay ascending: rank 10 gives
    // badge 2, 11 gives 3 and 200000 gives 12.
    if (_Rank <= kBounds[i]) return static_cast<int>(i) + 2;
  }
  return 13;
}

// Fills the badge widgets and returns the localized title. An absent image, label or label parent
// is skipped, while the range text and the title are delivered in any case.
std::string PlayerCollections::ShowRankBadge(int _Badge, eng::Image* _Sprite, eng::Text* _Label,
                                             std::string& _UILabelRank) const {
  const RankBadgeView view = RankBadgeView::Of(_Badge);
  eng::Transform* numberParent = _Label && _Label->transform() ? _Label->transform()->parent() : nullptr;
  // Turned on first, because an earlier badge without a number may have hidden it; it is hidden
  // again below when this badge shows none.
  if (numberParent) numberParent->gameObject()->SetActive(true);
  if (_Label) _Label->text = view.number;
  if (numberParent && !view.numberShown) numberParent->gameObject()->SetActive(false);
  _UILabelRank = view.rangeText;
  const PlayerModelHooks& hooks = core_.Hooks();
  // Without a sprite hook the image keeps the sprite it has.
  if (_Sprite && hooks.atlasSprite) _Sprite->SetSprite(hooks.atlasSprite(kBadgeAtlas, view.spriteName));
  return BaseFrame::BF_Localization::Instance().GetTextMutiplay(view.titleKey);
}

void PlayerCollections::SaveMultiMyBadge() { Save(ePlayerEntry::MultiMyBadge); }
int PlayerCollections::LoadMultiMyBadge() const { return Read<int>(ePlayerEntry::MultiMyBadge); }
