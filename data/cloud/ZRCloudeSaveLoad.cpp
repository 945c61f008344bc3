/*
 * Builds the cloud copy of the player's progress, turns it into JSON and back, and merges an
 * incoming copy into the running game. Two lists drive it: Fields names the JSON members, and
 * Bindings ties record fields to persisted entries. Data flows from the bundle through
 * TakeStoredValues into the record and out through ToString; coming in, FromString checks the text
 * and MergeWith puts the values into the bundle and the store, undoing everything if storing
 * fails. Played time runs beside this as a saved span plus the time since mLoadedTime.
 */
#include "data/cloud/ZRCloudeSaveLoad.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "collection/aquarium/AquaSlotManager.h"
#include "data/bundle/PlayerBundleJsonFields.h"
#include "data/define/Define.h"
#include "data/persist/PersistedEntries.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "frame/app/BF_App.h"
#include "model/PlayerModelCore.h"
#include "model/PlayerModelHooks.h"
#include "model/PlayerViewModel.h"
#include "model/UnbiasedDateTime.h"

namespace {

using Json = nlohmann::ordered_json;
using E = ePlayerEntry;

// Kept out of Fields because the span is written as text through TimeSpan, so ToString and
// FromString handle it by hand.
constexpr const char* kPlayTimeMember = "m_totalPlayTime";
// The aquarium manager's save key; read here without waking the aquarium before its start-up step.
constexpr std::size_t kLoggedTextLength = 200;

void Developer(const std::string& text) { eng::Log::Info(eng::LogCategory::Service, text); }

// The start of an outside text, enough to recognise it in the log.
std::string Excerpt(std::string_view text) {
  // The limit counts bytes: a text of 5000 bytes is logged as its first 200 followed by "... (5000
  // bytes)".
  if (text.size() <= kLoggedTextLength) return std::string(text);
  return std::string(text.substr(0, kLoggedTextLength)) + "... (" + std::to_string(text.size()) + " bytes)";
}

// An EntryValue holds whole numbers as 64-bit integers, so every type other than bool, float and
// text is narrowed from there. std::get throws when the entry holds another alternative, which
// means a record field's type has to agree with its entry's kind.
template <class T>
T FromEntry(const EntryValue& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
    return std::get<T>(value);
  } else {
    return static_cast<T>(std::get<std::int64_t>(value));
  }
}

// The reverse of FromEntry, and it has to keep the same split of types, or a value put in here
// could not be taken out there.
template <class T>
EntryValue ToEntry(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
    return value;
  } else {
    return static_cast<std::int64_t>(value);
  }
}

// The stored value of a single entry, or of every item of a per-item entry.
template <class T>
void TakeStored(const PlayerBundleV1& bundle, E entry, T& field) {
  field = FromEntry<T>(PersistedEntries::Get(entry).Read(bundle));
}
// Chosen over the single-value form for vector fields because it is the more specialised template.
// The field gets the entry's own count, whatever length it had before.
template <class T>
void TakeStored(const PlayerBundleV1& bundle, E entry, std::vector<T>& field) {
  const PersistedEntry& row = PersistedEntries::Get(entry);
  const std::size_t count = row.Count(bundle);
  // Collected in a new vector and then moved in, so no old tail is left; push_back also works for
  // vector<bool>, whose elements have no plain reference.
  std::vector<T> values;
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) values.push_back(FromEntry<T>(row.Read(bundle, i)));
  field = std::move(values);
}

// Into the bundle and the store; an array only as far as the incoming values, the bundle's
// field and the entry's key list all reach.
template <class T>
void Put(PlayerBundleV1& bundle, E entry, const T& value) {
  const PersistedEntry& row = PersistedEntries::Get(entry);
  row.Assign(bundle, 0, ToEntry(value));
  row.Save(bundle);
}
template <class T>
void Put(PlayerBundleV1& bundle, E entry, const std::vector<T>& values) {
  const PersistedEntry& row = PersistedEntries::Get(entry);
  // With 60 incoming values, a key list of 55 and a field of 50, the first 50 are taken and the
  // rest dropped. With 40 incoming values, the bundle keeps its own values from index 40 on.
  const std::size_t count = std::min({values.size(), row.Count(bundle), row.FieldCount(bundle)});
  for (std::size_t i = 0; i < count; ++i) {
    // The cast gives ToEntry a real T even where indexing a vector<bool> yields a proxy object,
    // which would otherwise fall into the integer branch.
    row.Assign(bundle, i, ToEntry(static_cast<T>(values[i])));
    row.Save(bundle, i);
  }
}

// Throws when the condition is false, so callers pass what must hold, not what is wrong.
// FromString catches the exception and turns it into an empty result.
void Refuse(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error(what);
}

// NaN fails this test as well, since NaN >= 0 is false; infinity passes it.
template <class T>
void RequireNotNegative(const T& value, const char* name) {
  Refuse(value >= 0, std::string(name) + " is negative");
}
// An empty list passes. The call inside resolves to the single-value form for each element.
template <class T>
void RequireNotNegative(const std::vector<T>& values, const char* name) {
  for (const T& value : values) RequireNotNegative(value, name);
}

// A numbered version above ours was written by a newer game, whose fields may mean other things.
bool IsNewerThanOurs(std::string_view version) {
  const std::size_t family = std::string_view(ZRCloudeSaveLoad::kVersionFamily).size();
  const std::string_view number = version.substr(family);
  const std::string_view ours = std::string_view(ZRCloudeSaveLoad::kVersion).substr(family);
  int read = 0, own = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), read);
  // A number too large to read is newer still; a version that is not a number is not ranked.
  if (error == std::errc::result_out_of_range) return true;
  // Requires the digits to reach the end of the text: a number followed by letters counts as not
  // ranked, and so as not newer.
  if (error != std::errc() || end != number.data() + number.size()) return false;
  std::from_chars(ours.data(), ours.data() + ours.size(), own);
  return read > own;
}

// The aquarium text's fields: every ';' splits, so a text ending in ';' has an empty last part.
std::vector<std::string> SplitAquarium(const std::string& text) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(';', start);
    // After the last ';' the end is npos, which as a length means the rest of the text;
    // subtracting start from it would be pointless.
    parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  Developer("*** SaveFromTostring OncludeDataLoad:" + std::to_string(parts.size()) + " parts");
  return parts;
}

// Sizes first, so a huge array is refused before anything is built from it.
void CheckArraySizes(const Json& json) {
  for (const auto& [name, value] : json.items())
    Refuse(!value.is_array() || value.size() <= ZRCloudeSaveLoad::kMaximumArrayLength,
           name + " holds " + std::to_string(value.size()) + " values, more than " +
               std::to_string(ZRCloudeSaveLoad::kMaximumArrayLength));
}

// The model's five live values take what their group record holds (they mirror it).
void FollowGroup(PlayerViewModel& player) {
  const PlayerGroupBundle& group = player.PlayerBundle->PlayerGroup;
  player.Level.SetValue(group.m_level);
  player.Exp.SetValue(group.m_exp);
  player.Coin.SetValue(group.m_coin);
  player.MCoin.SetValue(group.m_mcoin);
  player.Needle.SetValue(group.m_niddle);
}

}  // namespace

template <class Self, class Visit>
void ZRCloudeSaveLoad::Fields(Self& self, Visit&& visit) {
  // The strings are the member names in the cloud JSON. Renaming one makes FromString miss that
  // value in texts already written, and the field silently keeps its default.
  visit("m_Version", self.m_Version);
  visit("m_wLevel", self.m_wLevel);
  visit("m_biCurrentExp", self.m_biCurrentExp);
  visit("m_dwMoney", self.m_dwMoney);
  visit("m_dwMultiMoney", self.m_dwMultiMoney);
  visit("m_wNeedle", self.m_wNeedle);
  visit("m_dwRankingPoint", self.m_dwRankingPoint);
  visit("m_dwMultiRankingPoint", self.m_dwMultiRankingPoint);
  visit("m_flagTutorial", self.m_flagTutorial);
  visit("m_wRewardFishCount", self.m_wRewardFishCount);
  visit("m_wRod", self.m_wRod);
  visit("m_wReel", self.m_wReel);
  visit("m_wLure", self.m_wLure);
  visit("m_wLine", self.m_wLine);
  visit("m_wBoat", self.m_wBoat);
  visit("m_flagBookNew", self.m_flagBookNew);
  visit("m_flagBookReward", self.m_flagBookReward);
  visit("m_wFishBookCount", self.m_wFishBookCount);
  visit("m_wFishCount", self.m_wFishCount);
  visit("m_fFishBestLength", self.m_fFishBestLength);
  visit("m_wFishRankingPoint", self.m_wFishRankingPoint);
  visit("m_szFishDate", self.m_szFishDate);
  visit("m_wMapID", self.m_wMapID);
  visit("m_flagMapNew", self.m_flagMapNew);
  visit("m_wRarityScore", self.m_wRarityScore);
  visit("m_wSuccessCount", self.m_wSuccessCount);
  visit("m_wMapWorkmanship", self.m_wMapWorkmanship);
  // Names without a prefix are taken over as they are, since the string and not a naming rule
  // decides the key.
  visit("CapsuleItemSTime", self.CapsuleItemSTime);
  visit("CapsuleItemXP", self.CapsuleItemXP);
  visit("CapsuleItemCoin", self.CapsuleItemCoin);
  visit("m_dwHotItemPurchaseAmount", self.m_dwHotItemPurchaseAmount);
  // The entry CurrentVersion of the player's data, not the format version: that is m_Version,
  // which ToString stamps and FromString checks.
  visit("m_NowVersion", self.m_NowVersion);
  visit("m_dwQuestID", self.m_dwQuestID);
  visit("m_dwQuestCount", self.m_dwQuestCount);
  visit("m_dwFinishQuest", self.m_dwFinishQuest);
  visit("m_dwPowerUpCounter", self.m_dwPowerUpCounter);
  visit("m_dwReelSpeedUpCounter", self.m_dwReelSpeedUpCounter);
  visit("m_dwSDamageUpCounter", self.m_dwSDamageUpCounter);
  visit("m_dwLineUpCounter", self.m_dwLineUpCounter);
  visit("m_dwRewardClickNum", self.m_dwRewardClickNum);
  visit("m_dwTreasureCount", self.m_dwTreasureCount);
  visit("m_dwTreasureFirstGet", self.m_dwTreasureFirstGet);
  visit("m_dwTreasureBuff", self.m_dwTreasureBuff);
  visit("m_dwTreasureNew", self.m_dwTreasureNew);
  visit("FirstInAppBuy", self.FirstInAppBuy);
  // The whole aquarium as one text. It has no row in Bindings, so TakeStoredValues reads it
  // separately and MergeWith loads it through the aquarium manager.
  visit("m_AquaSaveData", self.m_AquaSaveData);
  visit("m_OneChanceOpenCount", self.m_OneChanceOpenCount);
  visit("m_OneChanceOpenLevel", self.m_OneChanceOpenLevel);
  visit("m_PackagePopupCount", self.m_PackagePopupCount);
  visit("m_PackagePopupDate", self.m_PackagePopupDate);
  visit("m_SecretOpenCount", self.m_SecretOpenCount);
  visit("m_RodLock", self.m_RodLock);
  visit("m_RealLock", self.m_RealLock);
  visit("m_LureLock", self.m_LureLock);
  visit("m_LineLock", self.m_LineLock);
  visit("m_RodAbility", self.m_RodAbility);
  visit("m_RodAbilityValue", self.m_RodAbilityValue);
  visit("m_RealAbility", self.m_RealAbility);
  visit("m_RealAbilityValue", self.m_RealAbilityValue);
  visit("m_LureAbility", self.m_LureAbility);
  visit("m_LureAbilityValue", self.m_LureAbilityValue);
  visit("m_LineAbility", self.m_LineAbility);
  visit("m_LineAbilityValue", self.m_LineAbilityValue);
  visit("m_SmeltingTutorial", self.m_SmeltingTutorial);
  visit("InAppEventCoin1", self.InAppEventCoin1);
  visit("InAppEventCoin2", self.InAppEventCoin2);
  visit("InAppEventCoin3", self.InAppEventCoin3);
  visit("InAppEventCoin4", self.InAppEventCoin4);
  visit("InAppEventCoin5", self.InAppEventCoin5);
  visit("InAppEventCoin6", self.InAppEventCoin6);
  visit("InAppEventShopPackage", self.InAppEventShopPackage);
  visit("InAppEventPackage1", self.InAppEventPackage1);
  visit("InAppEventPackage2", self.InAppEventPackage2);
  visit("InAppEventPackage3", self.InAppEventPackage3);
  visit("InAppEventFeed1", self.InAppEventFeed1);
  visit("InAppEventFeed2", self.InAppEventFeed2);
  visit("InAppLevelUpPack1", self.InAppLevelUpPack1);
  visit("InAppLevelUpPack2", self.InAppLevelUpPack2);
  visit("InAppLevelUpPack3", self.InAppLevelUpPack3);
  visit("InAppStartPack", self.InAppStartPack);
  visit("InAppLevelUpPackBuy01_01", self.InAppLevelUpPackBuy01_01);
  visit("InAppLevelUpPackBuy01_02", self.InAppLevelUpPackBuy01_02);
  visit("InAppLevelUpPackBuy01_03", self.InAppLevelUpPackBuy01_03);
  visit("InAppLevelUpPackBuy01_04", self.InAppLevelUpPackBuy01_04);
  visit("InAppLevelUpPackBuy01_05", self.InAppLevelUpPackBuy01_05);
  visit("InAppLevelUpPackBuy01_06", self.InAppLevelUpPackBuy01_06);
  visit("InAppLevelUpPackBuy02_01", self.InAppLevelUpPackBuy02_01);
  visit("InAppLevelUpPackBuy02_02", self.InAppLevelUpPackBuy02_02);
  visit("InAppLevelUpPackBuy03_01", self.InAppLevelUpPackBuy03_01);
  visit("InAppLevelUpPackBuy03_02", self.InAppLevelUpPackBuy03_02);
}

// In merge order. The last argument says whether SaveToDisk writes the entry: the smelting slots,
// the smelting tutorial and the later offer flags are saved by their own operations when they change.
template <class Self, class Visit>
void ZRCloudeSaveLoad::Bindings(Self& self, Visit&& visit) {
  // Each row ties an entry to the field that mirrors it, and the field's type picks the single or
  // the list form of TakeStored and Put. Apart from m_Version and m_AquaSaveData, each member
  // walked by Fields needs a row here; without one it would travel in the JSON but be neither
  // filled from the bundle nor merged into it.
  visit(E::Level, self.m_wLevel, true);
  visit(E::Exp, self.m_biCurrentExp, true);
  visit(E::Coin, self.m_dwMoney, true);
  visit(E::MCoin, self.m_dwMultiMoney, true);
  visit(E::Needle, self.m_wNeedle, true);
  visit(E::RankingPoint, self.m_dwRankingPoint, true);
  visit(E::MultiRankingPoint, self.m_dwMultiRankingPoint, true);
  visit(E::Tutorial, self.m_flagTutorial, true);
  visit(E::RewardFishCount, self.m_wRewardFishCount, true);
  // The entry is InAppBuy although the field is called FirstInAppBuy; go by the row, not by
  // matching names.
  visit(E::InAppBuy, self.FirstInAppBuy, true);
  visit(E::Rod, self.m_wRod, true);
  visit(E::Reel, self.m_wReel, true);
  visit(E::Lure, self.m_wLure, true);
  visit(E::Line, self.m_wLine, true);
  visit(E::Boat, self.m_wBoat, true);
  visit(E::BookNew, self.m_flagBookNew, true);
  visit(E::FishBookCount, self.m_wFishBookCount, true);
  visit(E::FishCount, self.m_wFishCount, true);
  visit(E::FishBestLength, self.m_fFishBestLength, true);
  visit(E::FishRankingPoint, self.m_wFishRankingPoint, true);
  visit(E::FishDate, self.m_szFishDate, true);
  visit(E::MapID, self.m_wMapID, true);
  visit(E::MapNew, self.m_flagMapNew, true);
  visit(E::BookReward, self.m_flagBookReward, true);
  visit(E::MapWorkmanship, self.m_wMapWorkmanship, true);
  visit(E::MapRarityScore, self.m_wRarityScore, true);
  visit(E::MapSuccessCount, self.m_wSuccessCount, true);
  visit(E::CapsuleItemSTime, self.CapsuleItemSTime, true);
  visit(E::CapsuleItemXP, self.CapsuleItemXP, true);
  visit(E::CapsuleItemCoin, self.CapsuleItemCoin, true);
  visit(E::HotItemAmount, self.m_dwHotItemPurchaseAmount, true);
  visit(E::CurrentVersion, self.m_NowVersion, true);
  visit(E::Quest, self.m_dwQuestID, true);
  visit(E::QuestCount, self.m_dwQuestCount, true);
  visit(E::FinishQuest, self.m_dwFinishQuest, true);
  visit(E::PowerUpCounter, self.m_dwPowerUpCounter, true);
  visit(E::ReelSpeedUpCounter, self.m_dwReelSpeedUpCounter, true);
  visit(E::SDamageUpCounter, self.m_dwSDamageUpCounter, true);
  visit(E::LineUpCounter, self.m_dwLineUpCounter, true);
  visit(E::OneChanceOpenCount, self.m_OneChanceOpenCount, true);
  visit(E::OneChanceOpenLevel, self.m_OneChanceOpenLevel, true);
  visit(E::PackagePopupCount, self.m_PackagePopupCount, true);
  visit(E::PackagePopupDate, self.m_PackagePopupDate, true);
  visit(E::SecretOpenCount, self.m_SecretOpenCount, true);
  // False affects SaveToDisk alone: these rows are still read from the bundle and still written
  // during a merge, because the other users of the list ignore the argument.
  visit(E::RodLock, self.m_RodLock, false);
  visit(E::RealLock, self.m_RealLock, false);
  visit(E::LureLock, self.m_LureLock, false);
  visit(E::LineLock, self.m_LineLock, false);
  visit(E::RodAbility, self.m_RodAbility, false);
  visit(E::RealAbility, self.m_RealAbility, false);
  visit(E::LureAbility, self.m_LureAbility, false);
  visit(E::LineAbility, self.m_LineAbility, false);
  visit(E::RodAbilityValue, self.m_RodAbilityValue, false);
  visit(E::RealAbilityValue, self.m_RealAbilityValue, false);
  visit(E::LureAbilityValue, self.m_LureAbilityValue, false);
  visit(E::LineAbilityValue, self.m_LineAbilityValue, false);
  // This is m_flagSmelting's counterpart in the record, under the name m_SmeltingTutorial.
  visit(E::FlagSmelting, self.m_SmeltingTutorial, false);
  visit(E::InAppEventCoin1, self.InAppEventCoin1, true);
  visit(E::InAppEventCoin2, self.InAppEventCoin2, true);
  visit(E::InAppEventCoin3, self.InAppEventCoin3, true);
  visit(E::InAppEventCoin4, self.InAppEventCoin4, true);
  visit(E::InAppEventCoin5, self.InAppEventCoin5, true);
  visit(E::InAppEventCoin6, self.InAppEventCoin6, true);
  visit(E::InAppEventShopPackage, self.InAppEventShopPackage, true);
  visit(E::InAppEventPackage1, self.InAppEventPackage1, true);
  visit(E::InAppEventPackage2, self.InAppEventPackage2, true);
  visit(E::InAppEventPackage3, self.InAppEventPackage3, true);
  visit(E::InAppEventFeed1, self.InAppEventFeed1, true);
  visit(E::InAppEventFeed2, self.InAppEventFeed2, true);
  // The offer flags split here: the event rows above are written by SaveToDisk, the level-up and
  // start pack rows are not.
  visit(E::InAppLevelUpPack1, self.InAppLevelUpPack1, false);
  visit(E::InAppLevelUpPack2, self.InAppLevelUpPack2, false);
  visit(E::InAppLevelUpPack3, self.InAppLevelUpPack3, false);
  visit(E::InAppStartPack, self.InAppStartPack, false);
  visit(E::InAppLevelUpPackBuy01_01, self.InAppLevelUpPackBuy01_01, false);
  visit(E::InAppLevelUpPackBuy01_02, self.InAppLevelUpPackBuy01_02, false);
  visit(E::InAppLevelUpPackBuy01_03, self.InAppLevelUpPackBuy01_03, false);
  visit(E::InAppLevelUpPackBuy01_04, self.InAppLevelUpPackBuy01_04, false);
  visit(E::InAppLevelUpPackBuy01_05, self.InAppLevelUpPackBuy01_05, false);
  visit(E::InAppLevelUpPackBuy01_06, self.InAppLevelUpPackBuy01_06, false);
  visit(E::InAppLevelUpPackBuy02_01, self.InAppLevelUpPackBuy02_01, false);
  visit(E::InAppLevelUpPackBuy02_02, self.InAppLevelUpPackBuy02_02, false);
  visit(E::InAppLevelUpPackBuy03_01, self.InAppLevelUpPackBuy03_01, false);
  visit(E::InAppLevelUpPackBuy03_02, self.InAppLevelUpPackBuy03_02, false);
  visit(E::RewardClickNum, self.m_dwRewardClickNum, true);
  visit(E::TreasureNew, self.m_dwTreasureNew, true);
  visit(E::TreasureFirstGet, self.m_dwTreasureFirstGet, true);
  visit(E::TreasureBookCount, self.m_dwTreasureCount, true);
  visit(E::TreasureBuff, self.m_dwTreasureBuff, true);
}

// Starts the clock for the time since loading, so a record counts played time from the moment it
// is made.
ZRCloudeSaveLoad::ZRCloudeSaveLoad() : mLoadedTime(UnbiasedDateTime::Now()) {}

// Looked up on each call instead of being kept, and dereferenced at once, so the view model has to
// be registered in the container before any load, save or merge.
PlayerViewModel& ZRCloudeSaveLoad::Player() {
  return *BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>();
}

std::shared_ptr<ZRCloudeSaveLoad> ZRCloudeSaveLoad::LoadFromDisk() {
  auto gp = std::make_shared<ZRCloudeSaveLoad>();
  LoadFromDisk(*gp);
  return gp;
}

// Also used to refresh an existing record. With one hour saved and the clock started ten minutes
// ago, mPlayingTime becomes 1:10:00 and counting goes on from there; restarting the clock first
// would lose the ten minutes.
ZRCloudeSaveLoad& ZRCloudeSaveLoad::LoadFromDisk(ZRCloudeSaveLoad& gp) {
  gp.TakeStoredValues(Player());
  // What was played since the last build counts before the clock restarts, so the played time
  // grows across saves instead of starting over at each one.
  gp.mPlayingTime = gp.GetTotalPlayingTime();
  gp.mLoadedTime = UnbiasedDateTime::Now();
  return gp;
}

// Fills the record from the bundle in memory, not from the store, so unsaved changes in the bundle
// are included. The aquarium text is the exception and comes from the preferences.
void ZRCloudeSaveLoad::TakeStoredValues(PlayerViewModel& player) {
  const PlayerBundleV1& bundle = *player.PlayerBundle;
  Bindings(*this, [&](E entry, auto& field, bool) { TakeStored(bundle, entry, field); });
  // The empty default stands for an aquarium that was never saved, the case in which MergeWith
  // leaves the local aquarium alone.
  m_AquaSaveData = SecurityPlayerPrefs::GetString(Define::KEY_AQUA_SLOT_DATA, "");
}

// Saves the game's state, not this record's: the values written come from the bundle, and the
// record is refreshed from it afterwards.
void ZRCloudeSaveLoad::SaveToDisk() {
  PlayerViewModel& player = Player();
  const bool stored = eng::PlayerPrefs::WriteTogether([&] {
    const PlayerBundleV1& bundle = *player.PlayerBundle;
    // The field parameter has no name because its value is not wanted here; the list serves to say
    // which entries to write.
    Bindings(*this, [&](E entry, auto&, bool savedHere) {
      if (savedHere) PersistedEntries::Get(entry).SaveAll(bundle);
    });
    // The hook is optional, so it is tested before the call. Calling it inside the batch makes its
    // writes part of the same result.
    if (auto& saveAquarium = PlayerModelHooks::Installed().saveAquarium) saveAquarium();
  });
  if (!stored) eng::Log::Error(eng::LogCategory::Service, "The progress could not be stored before the cloud save");
  // Comes after the batch so that the aquarium text is read as it stands after the hook ran, and
  // it restarts the play clock as well.
  LoadFromDisk(*this);
  mDirty = false;
}

// Leaves both the saved span and the clock untouched, so calling it repeatedly does not count time
// twice. If the clock shows an earlier time than at loading, FromSeconds gives zero and the total
// does not shrink.
TimeSpan ZRCloudeSaveLoad::GetTotalPlayingTime() const {
  const double since = UnbiasedDateTime::SecondsBetween(mLoadedTime, UnbiasedDateTime::Now());
  return mPlayingTime + TimeSpan::FromSeconds(since);
}

// Not const: it stamps the format version and the current play time into the record, so a text
// always carries this game's version even if the record was read from another one.
std::string ZRCloudeSaveLoad::ToString() {
  m_Version = kVersion;
  m_totalPlayTime = GetTotalPlayingTime();
  Json json = Json::object();
  // The JSON type keeps insertion order, so the members appear in the order of Fields.
  Fields(*this, [&](const char* name, const auto& field) { json[name] = PlayerBundleJsonFields::Write(field); });
  json[kPlayTimeMember] = m_totalPlayTime.ToText();
  // With the replace handler, a byte sequence that is not valid UTF-8 becomes the replacement
  // character; by default dump would throw on it and no text would be made.
  const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace);
  Developer("*** SaveTostring GetTotalPlayTime :" + m_totalPlayTime.ToText());
  Developer("*** SaveTostring :" + Excerpt(text));
  return text;
}

// Returns a fully checked record or nothing, and does not touch the player's data. The checks run
// from cheap to detailed, and some rely on earlier ones, so keep their order.
std::optional<ZRCloudeSaveLoad> ZRCloudeSaveLoad::FromString(std::string_view serialized) {
  ZRCloudeSaveLoad gp;
  try {
    // Checked before parsing, because parsing builds the whole document in memory.
    Refuse(serialized.size() <= kMaximumTextBytes, "the text is larger than " + std::to_string(kMaximumTextBytes) + " bytes");
    const Json json = Json::parse(serialized);
    Refuse(json.is_object(), "the text is not a JSON object");
    CheckArraySizes(json);
    Fields(gp, [&](const char* name, auto& field) {
      // A member missing from the text is no error: the field keeps its constructed value, so a
      // text written before a member existed still reads.
      if (const auto it = json.find(name); it != json.end()) PlayerBundleJsonFields::Read(*it, field, name);
    });
    Refuse(gp.m_Version.starts_with(kVersionFamily), "the version '" + gp.m_Version + "' is not one of this game's");
    // Has to follow the family check, since IsNewerThanOurs cuts the family off without looking at
    // it.
    Refuse(!IsNewerThanOurs(gp.m_Version), "the version '" + gp.m_Version + "' comes from a newer game than this one");
    // The play time may be missing and then stays as constructed; when present it must be a
    // well-formed span, or the whole text is refused.
    if (const auto it = json.find(kPlayTimeMember); it != json.end()) {
      Refuse(it->is_string(), std::string(kPlayTimeMember) + " is not a text");
      const auto span = TimeSpan::Parse(it->get_ref<const std::string&>());
      Refuse(span.has_value(), std::string(kPlayTimeMember) + " is not a time span");
      gp.m_totalPlayTime = *span;
    }
    // Both ends are allowed: levels 1 and 110 pass, 0 and 111 are refused.
    Refuse(gp.m_wLevel >= 1 && gp.m_wLevel <= PlayerModelCore::kMaxLevel, "the level is outside 1 to 110");
    Refuse(gp.m_wMapID >= 1 && gp.m_wMapID <= Define::MAXMAP, "the map is not one of the fishing grounds");
    RequireNotNegative(gp.m_biCurrentExp, "m_biCurrentExp");
    RequireNotNegative(gp.m_dwMoney, "m_dwMoney");
    RequireNotNegative(gp.m_dwMultiMoney, "m_dwMultiMoney");
    RequireNotNegative(gp.m_dwHotItemPurchaseAmount, "m_dwHotItemPurchaseAmount");
    RequireNotNegative(gp.m_dwRewardClickNum, "m_dwRewardClickNum");
    RequireNotNegative(gp.m_fFishBestLength, "m_fFishBestLength");
    // The test above lets infinity through, so finiteness is checked separately.
    for (const float length : gp.m_fFishBestLength) Refuse(std::isfinite(length), "m_fFishBestLength is not finite");
  } catch (const std::exception& error) {
    // Parse errors and failed checks alike end here, as all derive from std::exception. The
    // half-filled record is dropped, so no caller sees part of a text.
    Developer(std::string("*** SaveFromTostring :error ") + error.what());
    eng::Log::Warning(eng::LogCategory::Service, std::string("*** Failed to parse game progress from: ") +
                                                     Excerpt(serialized) + " (" + error.what() + ")");
    return std::nullopt;
  }
  Developer("*** SaveFromTostring : version " + gp.m_Version + ", level " + std::to_string(gp.m_wLevel));
  Developer("*** SaveFromTostring aquasavedata:" + std::to_string(gp.m_AquaSaveData.size()) + " characters");
  Developer("*** SaveFromTostring totalplaytime:" + gp.m_totalPlayTime.ToText());
  // Played time is taken over from a text of exactly this version; one from another accepted
  // version starts again at zero, though its other values are kept.
  if (gp.m_Version == kVersion) {
    gp.mPlayingTime = gp.m_totalPlayTime;
    Developer("*** SaveFromTostring playtime:" + gp.mPlayingTime.ToText());
  } else {
    gp.mPlayingTime = TimeSpan();
    Developer("*** SaveFromTostring elseplaytime:" + gp.mPlayingTime.ToText());
  }
  // Time counts from the moment of reading, so the hours a copy lay in the cloud do not add to the
  // played time.
  gp.mLoadedTime = UnbiasedDateTime::Now();
  Developer("*** SaveFromTostring loadedTime:" + gp.mLoadedTime.ToText());
  return gp;
}

// Takes the other copy whole or not at all. Snapshots come first, then the aquarium text, the step
// that can refuse, then the grouped writes; if those fail, memory is put back from the snapshots.
// True means that the values were stored.
bool ZRCloudeSaveLoad::MergeWith(const ZRCloudeSaveLoad& other) {
  PlayerViewModel& player = Player();
  // A copy, not a reference: MergeInto changes the bundle in place, and a reference would follow
  // those changes and leave nothing to restore.
  const PlayerBundleV1 bundleBefore = *player.PlayerBundle;
  const ZRCloudeSaveLoad recordBefore = *this;
  AquaSlotManager& aquarium = AquaSlotManager::Instance();
  // Copies just the AquaSaveData part of the manager, its saved data, which is also the part put
  // back on failure.
  const AquaSaveData aquariumBefore = aquarium;

  // The aquarium text reads whole or the merge stops here, before anything has changed. A record
  // made before the aquarium was ever saved has none, and the local aquarium stays.
  const bool takesAquarium = !other.m_AquaSaveData.empty();
  // The left side is tested first, so without an incoming aquarium the manager is not asked to
  // load anything. When the load succeeds, the aquarium in memory has already changed, which is
  // why a later failure must restore it.
  if (takesAquarium && !aquarium.OnCloudeDataLoad(SplitAquarium(other.m_AquaSaveData), 0)) {
    eng::Log::Warning(eng::LogCategory::Service, "The cloud copy's aquarium does not read; nothing was taken");
    return false;
  }
  const bool stored = eng::PlayerPrefs::WriteTogether([&] {
    MergeInto(player, other);
    if (takesAquarium) aquarium.OnDataSave();
  });
  if (stored) return true;
  *player.PlayerBundle = bundleBefore;
  // Runs after the bundle is restored; before it, the live values would take the merged numbers
  // again.
  FollowGroup(player);
  *this = recordBefore;
  // The cast limits the assignment to the base part, so the manager's other members keep their
  // state.
  static_cast<AquaSaveData&>(aquarium) = aquariumBefore;
  // Called after the assignment so that it works on the restored aquarium data.
  aquarium.SetAquaBuff();
  eng::Log::Error(eng::LogCategory::Service, "The cloud copy could not be stored; the progress stays as it was");
  return false;
}

// The incoming values replace the local ones without comparing them, so choosing which copy should
// win is up to the caller. Played time is the exception.
void ZRCloudeSaveLoad::MergeInto(PlayerViewModel& player, const ZRCloudeSaveLoad& other) {
  PlayerBundleV1& bundle = *player.PlayerBundle;
  ZRCloudeSaveLoad incoming = other;
  // The quest chain begins at 1, as the quest group's default shows, so a copy with quest 0 starts
  // at the first quest. The change is made on a copy because the other record is const.
  if (incoming.m_dwQuestID == 0) incoming.m_dwQuestID = 1;
  Bindings(incoming, [&](E entry, const auto& field, bool) {
    // Updates the bundle and saves the entry in one go; it runs inside the batch that MergeWith
    // opened, which reports whether the writes held.
    Put(bundle, entry, field);
    mDirty = true;
  });
  FollowGroup(player);
  // Read back from the bundle instead of copied from the incoming record, so that lists cut to the
  // bundle's length are the same here.
  TakeStoredValues(player);
  // The larger span wins and the two are not added: 3 hours here and 5 in the other copy give 5,
  // since both may count the same hours.
  if (other.mPlayingTime > mPlayingTime) mPlayingTime = other.mPlayingTime;
}
