/*
 * Holds the table that ties each ePlayerEntry value to a persisted entry: its store, its stored
 * form, its key, the field it fills and, for some, a default or an end time. Small templates turn
 * member pointers into the key readers and field bindings a row needs, and BuildTable lists the
 * rows and checks their order. The table is built once, on first use, and then shared: Get picks
 * one row, while SaveAll and LoadAll walk them in enum order. Key names are read from the bundle
 * at hand, so they must be filled in before either walk.
 */
#include "data/persist/PersistedEntries.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/services/PlayerPrefs.h"

namespace {

// The bundle member that holds each group record.
template <class Group>
constexpr Group PlayerBundleV1::*MemberOf();
// The primary template has no body, so a group record without a specialization here can't be used
// in a row: the build fails instead of producing a row that leads nowhere. No template argument is
// written after MemberOf because Group is deduced from the return type. That type and the member
// being returned must belong to the same group, which the compiler checks.
template <>
constexpr PlayerGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::PlayerGroup; }
template <>
constexpr PlayerInfoGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::PlayerInfoGroup; }
template <>
constexpr FishBookGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::FishBookGroup; }
template <>
constexpr TreasureBookGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::TreasureBookGroup; }
template <>
constexpr QuestGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::QuestGroup; }
template <>
constexpr MapInfoGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::MapInfoGroup; }
template <>
constexpr GameSystemGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::GameSystemGroup; }
template <>
constexpr MultiGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::MultiGroup; }
template <>
constexpr AdGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::AdGroup; }
template <>
constexpr SaveDataGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::SaveDataGroup; }
template <>
constexpr TimeCheatGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::TimeCheatGroup; }
template <>
constexpr AquaGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::AquaGroup; }
template <>
constexpr SmeltingGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::SmeltingGroup; }
// This member is called GameInfo, without the Group suffix that the other members in this list
// carry, so the mapping can't be worked out from the type's name and has to be spelled out.
template <>
constexpr GameInfoGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::GameInfo; }
// A new group record needs its own specialization in this list before Field, Elements or a key
// taken from it can be used below.
template <>
constexpr InAppGroupBundle PlayerBundleV1::*MemberOf() { return &PlayerBundleV1::InAppGroup; }

// Both Group and T are deduced from the member pointer: &PlayerGroupBundle::m_level gives
// PlayerGroupBundle, and MemberOf then supplies the way from the bundle to that group. The deduced
// group is the class that declares the member, so a member inherited from a base class would need
// a mapping for the base.
template <class Group, class T>
FieldBinding Field(T Group::*field) {
  // The field's type ends here: the binding wraps it in std::function objects, which is what lets
  // ints, floats, texts and dates sit side by side in one table.
  return FieldBinding::Of(MemberOf<Group>(), field);
}

// The array counterpart of Field, for a vector or an optional vector. An absent array reports 0
// elements instead of failing. Field can't stand in for it: a whole vector is none of the
// variant's alternatives, so FieldBinding's conversions would not compile.
template <class Group, class T>
FieldBinding Elements(T Group::*field) {
  return FieldBinding::Elements(MemberOf<Group>(), field);
}

// Gives a function that reads the key name from a bundle when called, not the name itself, since
// the table is built with no bundle at hand. The key's group can differ from the field's: Level
// takes its key from SaveDataGroupBundle and its value from PlayerGroupBundle.
template <class Group>
PersistedEntry::SingleKey KeyOf(std::string Group::*key) {
  // The two member accesses run from left to right: first the bundle's group, then the string
  // inside it. As no return type is written, the lambda returns a copy of the key.
  return [key](const PlayerBundleV1& bundle) { return bundle.*MemberOf<Group>().*key; };
}

// Group stands for the key's group here; the field's own group is already hidden inside the
// binding, so the two need not match. A row that names no default gets EntryDefault::Memory, which
// leaves the field at its current value when the entry is missing. The bundle must therefore hold
// its starting values before a load.
template <class Group>
PersistedEntry Store(EntryStore store, EntryType type, std::string Group::*key, FieldBinding field,
                     EntryDefault byDefault = EntryDefault::Memory()) {
  // The binding and the default pass through up to three layers by value, so each layer moves them
  // on; otherwise the std::function objects inside would be copied every time.
  return PersistedEntry::Single(store, type, KeyOf(key), std::move(field), std::move(byDefault));
}

// Rows for the player's encrypted store. This template and Plain share their names with the values
// of EntryStore, so those values stay qualified: opening EntryStore with using enum in this
// namespace, as is done below for EntryType, would clash with the two templates.
template <class Group>
PersistedEntry Secure(EntryType type, std::string Group::*key, FieldBinding field,
                      EntryDefault byDefault = EntryDefault::Memory()) {
  return Store(EntryStore::Secure, type, key, std::move(field), std::move(byDefault));
}

// Used for UserID and UserName alone. The secure store keeps its entries under the current user
// id, so the id itself has to be found without that store. There is no default parameter: a
// missing entry goes by EntryDefault::Memory and leaves the string as it is.
template <class Group>
PersistedEntry Plain(EntryType type, std::string Group::*key, FieldBinding field) {
  return Store(EntryStore::Plain, type, key, std::move(field));
}

// One row stands for a whole array. The list of key names and the array of values are two separate
// vectors that belong together by index, key i with element i, so they should be sized alike. No
// store is passed; that choice is left to PersistedEntry::PerItem.
template <class Group>
PersistedEntry PerItem(EntryType type, std::vector<std::string> Group::*keys, FieldBinding elements,
                       EntryDefault byDefault = EntryDefault::Memory()) {
  // The return type is written out so that the lambda hands back a reference; without it the whole
  // key list would be copied on each call. The reference points into the bundle, so it holds only
  // while the bundle lives and the list isn't replaced.
  return PersistedEntry::PerItem(
      type, [keys](const PlayerBundleV1& bundle) -> const std::vector<std::string>& { return bundle.*MemberOf<Group>().*keys; },
      std::move(elements), std::move(byDefault));
}

using enum EntryType;

// Default for flags kept as numbers, used by every IntFlag row and by Vibration. It is given in
// the stored form, not as the field's value: for an IntFlag a missing entry means 0 and so false,
// but for Vibration, an InvertedIntFlag, the same 0 means true. EntryDefault::Memory would instead
// keep whatever the flag held before. The int64_t puts the constant in the variant's whole-number
// alternative.
const EntryDefault kZero = EntryDefault::Constant(std::int64_t{0});
// Used by PlatfromLogin alone: with no entry stored, m_isauthenticated loads as true whatever it
// held before. That row is of type Bool, so the constant is a bool and not the number 1, which
// would land in a different alternative of the variant.
const EntryDefault kTrue = EntryDefault::Constant(true);

// Pairs a row with the enum value it is meant for, so that BuildTable can compare that value with
// the row's position. The value is dropped after the check: in the finished table the position
// alone identifies a row.
struct TableRow {
  ePlayerEntry entry;
  PersistedEntry row;
};

// Builds the rows and makes sure that position i holds entry i. A new entry needs an enumerator in
// ePlayerEntry, before Count, and a row at the same place here. The checks cover order and number,
// so the key, stored form and field of a new row have to be matched by hand. Changing the key,
// type or store of an existing row changes how data already saved is read.
std::vector<PersistedEntry> BuildTable() {
  // A row names the entry, the stored form, the member that holds the key and the binding of the
  // value, in that order. Where both members sit in one group they are easily confused: for
  // NowDate, m_szSaveNowDate is the key and m_szNowDate the value. WithEndTime adds a second
  // binding to the same row, so NeedleTime covers both m_wNeedleTime and m_wNeedleEndTimestamp
  // under one enum value. The elements of a braced list can only be copied into the vector, so
  // PersistedEntry has to stay copyable.
  std::vector<TableRow> rows = {
    {ePlayerEntry::Level, Secure(Int, &SaveDataGroupBundle::m_szSaveLevel, Field(&PlayerGroupBundle::m_level))},
    {ePlayerEntry::Exp, Secure(Long, &SaveDataGroupBundle::m_szSaveExp, Field(&PlayerGroupBundle::m_exp))},
    {ePlayerEntry::Coin, Secure(Int, &SaveDataGroupBundle::m_szSaveMoney, Field(&PlayerGroupBundle::m_coin))},
    {ePlayerEntry::MCoin, Secure(Int, &SaveDataGroupBundle::m_szSaveMultiMoney, Field(&PlayerGroupBundle::m_mcoin))},
    {ePlayerEntry::Needle, Secure(Int, &SaveDataGroupBundle::m_szSaveNeedle, Field(&PlayerGroupBundle::m_niddle))},
    {ePlayerEntry::NeedleTime, Secure(Int, &SaveDataGroupBundle::m_szSaveNeedleTime,
      Field(&PlayerInfoGroupBundle::m_wNeedleTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wNeedleEndTimestamp))},
    {ePlayerEntry::NowDate, Secure(Text, &SaveDataGroupBundle::m_szSaveNowDate,
      Field(&SaveDataGroupBundle::m_szNowDate))},
    {ePlayerEntry::LoadFinish, Secure(Bool, &GameInfoGroupBundle::m_szLoadFinish,
      Field(&GameInfoGroupBundle::m_wLoadFinish))},
    {ePlayerEntry::RodRedBean, Secure(Bool, &PlayerInfoGroupBundle::m_szflagRodRedBean,
      Field(&PlayerInfoGroupBundle::m_flagRodRedBean))},
    {ePlayerEntry::ShopRedBean, Secure(Bool, &PlayerInfoGroupBundle::m_szflagShopRedBean,
      Field(&PlayerInfoGroupBundle::m_flagShopRedBean))},
    {ePlayerEntry::Rod, Secure(Int, &SaveDataGroupBundle::m_szSaveRod, Field(&PlayerGroupBundle::m_wRod))},
    {ePlayerEntry::Reel, Secure(Int, &SaveDataGroupBundle::m_szSaveReel, Field(&PlayerGroupBundle::m_wReel))},
    {ePlayerEntry::Lure, Secure(Int, &SaveDataGroupBundle::m_szSaveLure, Field(&PlayerGroupBundle::m_wLure))},
    {ePlayerEntry::Line, Secure(Int, &SaveDataGroupBundle::m_szSaveLine, Field(&PlayerGroupBundle::m_wLine))},
    {ePlayerEntry::Boat, Secure(Int, &SaveDataGroupBundle::m_szSaveBoat, Field(&PlayerGroupBundle::m_wBoat))},
    {ePlayerEntry::PowerUpCounter, Secure(Int, &SaveDataGroupBundle::m_szPowerUpCounter,
      Field(&PlayerGroupBundle::m_PowerUpCounter))},
    {ePlayerEntry::ReelSpeedUpCounter, Secure(Int, &SaveDataGroupBundle::m_szReelSpeedUpCounter,
      Field(&PlayerGroupBundle::m_ReelSpeedUpConuter))},
    {ePlayerEntry::SDamageUpCounter, Secure(Int, &SaveDataGroupBundle::m_szSDamageUpCounter,
      Field(&PlayerGroupBundle::m_SDamageUpCounter))},
    {ePlayerEntry::LineUpCounter, Secure(Int, &SaveDataGroupBundle::m_szLineUpCounter,
      Field(&PlayerGroupBundle::m_LineUpCounter))},
    {ePlayerEntry::CoinBonus, Secure(Float, &SaveDataGroupBundle::m_szCoinBonus,
      Field(&PlayerGroupBundle::m_wCoinBonus))},
    {ePlayerEntry::XpBonus, Secure(Float, &SaveDataGroupBundle::m_szXpBonus, Field(&PlayerGroupBundle::m_wXpBonus))},
    {ePlayerEntry::StkTimeBonus, Secure(Float, &SaveDataGroupBundle::m_szStkTimeBonus,
      Field(&PlayerGroupBundle::m_wStkTime))},
    {ePlayerEntry::UAtk, Secure(Float, &SmeltingGroupBundle::m_szUAtk, Field(&SmeltingGroupBundle::m_wUAtk))},
    {ePlayerEntry::URealSpeed, Secure(Float, &SmeltingGroupBundle::m_szURealSpeed,
      Field(&SmeltingGroupBundle::m_wURealSpeed))},
    {ePlayerEntry::UStkDmg, Secure(Float, &SmeltingGroupBundle::m_szUStkDmg,
      Field(&SmeltingGroupBundle::m_wUStkDmg))},
    {ePlayerEntry::ULine, Secure(Float, &SmeltingGroupBundle::m_szULine, Field(&SmeltingGroupBundle::m_wULine))},
    {ePlayerEntry::UEscape, Secure(Float, &SmeltingGroupBundle::m_szUEscape,
      Field(&SmeltingGroupBundle::m_wUEscape))},
    {ePlayerEntry::FlagSmelting, Secure(Int, &SmeltingGroupBundle::m_szflagSmelting,
      Field(&SmeltingGroupBundle::m_flagSmelting))},
    {ePlayerEntry::UpgradeRod, Secure(Bool, &SmeltingGroupBundle::m_szflagUpgradeRod,
      Field(&SmeltingGroupBundle::m_flagUpgradeRod))},
    {ePlayerEntry::UpgradeReel, Secure(Bool, &SmeltingGroupBundle::m_szflagUpgradeReel,
      Field(&SmeltingGroupBundle::m_flagUpgradeReel))},
    {ePlayerEntry::UpgradeLure, Secure(Bool, &SmeltingGroupBundle::m_szflagUpgradeLure,
      Field(&SmeltingGroupBundle::m_flagUpgradeLure))},
    {ePlayerEntry::UpgradeLine, Secure(Bool, &SmeltingGroupBundle::m_szflagUpgradeLine,
      Field(&SmeltingGroupBundle::m_flagUpgradeLine))},
    {ePlayerEntry::RodLock, PerItem(Bool, &SmeltingGroupBundle::m_szRodLock,
      Elements(&SmeltingGroupBundle::m_wRodLock))},
    {ePlayerEntry::RealLock, PerItem(Bool, &SmeltingGroupBundle::m_szRealLock,
      Elements(&SmeltingGroupBundle::m_wRealLock))},
    {ePlayerEntry::LureLock, PerItem(Bool, &SmeltingGroupBundle::m_szLureLock,
      Elements(&SmeltingGroupBundle::m_wLureLock))},
    {ePlayerEntry::LineLock, PerItem(Bool, &SmeltingGroupBundle::m_szLineLock,
      Elements(&SmeltingGroupBundle::m_wLineLock))},
    {ePlayerEntry::RodAbility, PerItem(Int, &SmeltingGroupBundle::m_szRodAbility,
      Elements(&SmeltingGroupBundle::m_wRodAbility))},
    {ePlayerEntry::RodAbilityValue, PerItem(Float, &SmeltingGroupBundle::m_szRodAbilityValue,
      Elements(&SmeltingGroupBundle::m_wRodAbilityValue))},
    {ePlayerEntry::RealAbility, PerItem(Int, &SmeltingGroupBundle::m_szRealAbility,
      Elements(&SmeltingGroupBundle::m_wRealAbility))},
    {ePlayerEntry::RealAbilityValue, PerItem(Float, &SmeltingGroupBundle::m_szRealAbilityValue,
      Elements(&SmeltingGroupBundle::m_wRealAbilityValue))},
    {ePlayerEntry::LureAbility, PerItem(Int, &SmeltingGroupBundle::m_szLureAbility,
      Elements(&SmeltingGroupBundle::m_wLureAbility))},
    {ePlayerEntry::LureAbilityValue, PerItem(Float, &SmeltingGroupBundle::m_szLureAbilityValue,
      Elements(&SmeltingGroupBundle::m_wLureAbilityValue))},
    {ePlayerEntry::LineAbility, PerItem(Int, &SmeltingGroupBundle::m_szLineAbility,
      Elements(&SmeltingGroupBundle::m_wLineAbility))},
    {ePlayerEntry::LineAbilityValue, PerItem(Float, &SmeltingGroupBundle::m_szLineAbilityValue,
      Elements(&SmeltingGroupBundle::m_wLineAbilityValue))},
    {ePlayerEntry::CapsuleItemSTime, Secure(Long, &SaveDataGroupBundle::m_szSaveCapsuleItemSTime,
      Field(&PlayerGroupBundle::m_CapsuleItemSTime))},
    {ePlayerEntry::CapsuleItemXP, Secure(Long, &SaveDataGroupBundle::m_szSaveCapsuleItemXP,
      Field(&PlayerGroupBundle::m_CapsuleItemXP))},
    {ePlayerEntry::CapsuleItemCoin, Secure(Long, &SaveDataGroupBundle::m_szSaveCapsuleItemCoin,
      Field(&PlayerGroupBundle::m_CapsuleItemCoin))},
    {ePlayerEntry::ShowCapsuleItemSTime, Secure(Bool, &SaveDataGroupBundle::m_szSaveisShowCapsuleItemSTime,
      Field(&PlayerGroupBundle::m_isShowCapsuleItemSTime))},
    {ePlayerEntry::ShowCapsuleItemXP, Secure(Bool, &SaveDataGroupBundle::m_szSaveisShowCapsuleItemXP,
      Field(&PlayerGroupBundle::m_isShowCapsuleItemXP))},
    {ePlayerEntry::ShowCapsuleItemCoin, Secure(Bool, &SaveDataGroupBundle::m_szSaveisShowCapsuleItemCoin,
      Field(&PlayerGroupBundle::m_isShowCapsuleItemCoin))},
    {ePlayerEntry::IsSpecialBuff, Secure(Bool, &SaveDataGroupBundle::m_szSaveIsSpecialBuff,
      Field(&PlayerGroupBundle::m_isSpecialBuff))},
    {ePlayerEntry::SpecialBuffType, Secure(Int, &SaveDataGroupBundle::m_szSaveSpecialBuffType,
      Field(&PlayerGroupBundle::m_SpecialBuffType))},
    {ePlayerEntry::SpecialBuffTime, Secure(Int, &SaveDataGroupBundle::m_szSaveSpecialBuffTime,
      Field(&PlayerGroupBundle::m_wSpecialBuffTime))},
    {ePlayerEntry::SpecialFishAppearanceCount, Secure(Int, &SaveDataGroupBundle::m_szSaveSpecialFishAppearanceCount,
      Field(&PlayerGroupBundle::m_SpecialFishAppearanceCount))},
    {ePlayerEntry::SpecialBuffNowDate, Secure(Text, &SaveDataGroupBundle::m_szSaveSpecialBuffNowDate,
      Field(&SaveDataGroupBundle::m_szSpecialBuffNowDate))},
    {ePlayerEntry::LureEffect, Secure(Bool, &SaveDataGroupBundle::m_szLureEffect,
      Field(&GameSystemGroupBundle::m_wLureEffect))},
    {ePlayerEntry::LureEffectTime, Secure(Int, &SaveDataGroupBundle::m_szLureEffectTime,
      Field(&GameSystemGroupBundle::m_wLureEffectTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wLureEffectEndTimestamp))},
    {ePlayerEntry::TurtleEffect, Secure(Bool, &SaveDataGroupBundle::m_szTurtleEffect,
      Field(&GameSystemGroupBundle::m_wTurtleEffect))},
    {ePlayerEntry::TurtleEffectTime, Secure(Int, &SaveDataGroupBundle::m_szTurtleEffectTime,
      Field(&GameSystemGroupBundle::m_wTurtleEffectTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wTurtleEffectEndTimestamp))},
    {ePlayerEntry::FlagAdBoat, Secure(Bool, &SaveDataGroupBundle::m_szFlagAdBoat,
      Field(&GameSystemGroupBundle::m_wflagAdBoat))},
    {ePlayerEntry::AdBoatTime, Secure(Int, &SaveDataGroupBundle::m_szAdBoatTime,
      Field(&GameSystemGroupBundle::m_wAdBoatTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wAdBoatEndTimestamp))},
    {ePlayerEntry::FlagAdTurtle, Secure(Bool, &SaveDataGroupBundle::m_szFlagAdTurtle,
      Field(&GameSystemGroupBundle::m_wflagAdTurtle))},
    {ePlayerEntry::AdTurtleTime, Secure(Int, &SaveDataGroupBundle::m_szAdTurtleTime,
      Field(&GameSystemGroupBundle::m_wAdTurtleTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wAdTurtleEndTimestamp))},
    {ePlayerEntry::FlagOpenSecret, Secure(Bool, &SaveDataGroupBundle::m_szOpenScret,
      Field(&GameSystemGroupBundle::m_flagOpenSecret))},
    {ePlayerEntry::SecretOpenTime, Secure(Int, &SaveDataGroupBundle::m_szSecretOpenTime,
      Field(&GameSystemGroupBundle::m_wSecretOpenTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wSecretOpenEndTimestamp))},
    {ePlayerEntry::MultiBuff1, Secure(Bool, &SaveDataGroupBundle::m_szSaveMultiBuff1,
      Field(&MultiGroupBundle::m_flagMultiBuff1))},
    {ePlayerEntry::MultiBuff2, Secure(Bool, &SaveDataGroupBundle::m_szSaveMultiBuff2,
      Field(&MultiGroupBundle::m_flagMultiBuff2))},
    {ePlayerEntry::AquaWave, Secure(IntFlag, &SaveDataGroupBundle::m_szSaveAquaWave,
      Field(&AquaGroupBundle::m_flagAquaWave), kZero)},
    {ePlayerEntry::FreeCoinTime, Secure(Int, &SaveDataGroupBundle::m_szSaveFreeCoinTime,
      Field(&AdGroupBundle::m_wFreeCoinTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_fFreeCoinEndTimestamp))},
    {ePlayerEntry::FreeCoinNowDate, Secure(Text, &SaveDataGroupBundle::m_szSaveFreeCoinNowDate,
      Field(&SaveDataGroupBundle::m_szFreeCoinNowDate))},
    {ePlayerEntry::AdCoinTime, Secure(Int, &SaveDataGroupBundle::m_szSaveAdCoinTime,
      Field(&AdGroupBundle::m_wAdCoinTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wAdCoinEndTimestamp))},
    {ePlayerEntry::AdNeedleTime, Secure(Long, &SaveDataGroupBundle::m_szSaveAdNeedleTime,
      Field(&AdGroupBundle::m_wAdNeedleTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wAdNeedleEndTimestamp))},
    {ePlayerEntry::AdFeedTime, Secure(Int, &SaveDataGroupBundle::m_szSaveAdFeedTime,
      Field(&AdGroupBundle::m_wAdFeedTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wAdFeedEndTimestamp))},
    {ePlayerEntry::AdStimeCapsuleTime, Secure(Int, &SaveDataGroupBundle::m_szSaveAdStimeCapsuleTime,
      Field(&AdGroupBundle::m_wAdStimeCapsuleTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wAdStimeCapsuleEndTimestamp))},
    {ePlayerEntry::AdXpCapsuleTime, Secure(Int, &SaveDataGroupBundle::m_szSaveAdXpCapsuleTime,
      Field(&AdGroupBundle::m_wAdXpCapsuleTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wAdXpCapsuleEndTimestamp))},
    {ePlayerEntry::AdCoinCapsuleTime, Secure(Int, &SaveDataGroupBundle::m_szSaveAdCoinCapsuleTime,
      Field(&AdGroupBundle::m_wAdCoinCapsuleTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wAdCoinCapsuleEndTimestamp))},
    {ePlayerEntry::AdMcoinTime, Secure(Int, &SaveDataGroupBundle::m_szSaveAdMcoinTime,
      Field(&AdGroupBundle::m_wAdMcoinTime))
         .WithEndTime(Field(&TimeCheatGroupBundle::m_wAdMcoinEndTimestamp))},
    {ePlayerEntry::AdCoinNowDate, Secure(Text, &SaveDataGroupBundle::m_szSaveAdCoinNowDate,
      Field(&SaveDataGroupBundle::m_szAdCoinNowDate))},
    {ePlayerEntry::AdNeedleNowDate, Secure(Text, &SaveDataGroupBundle::m_szSaveAdNeedleNowDate,
      Field(&SaveDataGroupBundle::m_szAdNeedleNowDate))},
    {ePlayerEntry::AdFeedNowDate, Secure(Text, &SaveDataGroupBundle::m_szSaveAdFeedNowDate,
      Field(&SaveDataGroupBundle::m_szAdFeedNowDate))},
    {ePlayerEntry::AdStimeCapsuleNowDate, Secure(Text, &SaveDataGroupBundle::m_szSaveAdStimeCapsuleNowDate,
      Field(&SaveDataGroupBundle::m_szAdStimeCapsuleNowDate))},
    {ePlayerEntry::AdXpCapsuleNowDate, Secure(Text, &SaveDataGroupBundle::m_szSaveAdXpCapsuleNowDate,
      Field(&SaveDataGroupBundle::m_szAdXpCapsuleNowDate))},
    {ePlayerEntry::AdCoinCapsuleNowDate, Secure(Text, &SaveDataGroupBundle::m_szSaveAdCoinCapsuleNowDate,
      Field(&SaveDataGroupBundle::m_szAdCoinCapsuleNowDate))},
    {ePlayerEntry::AdMcoinNowDate, Secure(Text, &SaveDataGroupBundle::m_szSaveAdMcoinNowDate,
      Field(&SaveDataGroupBundle::m_szAdMcoinNowDate))},
    {ePlayerEntry::AdCoinCount, Secure(Long, &SaveDataGroupBundle::m_szSaveisAdCoinCount,
      Field(&AdGroupBundle::m_wAdCoinCount))},
    {ePlayerEntry::AdNeedleCount, Secure(Long, &SaveDataGroupBundle::m_szSaveisAdNeedleCount,
      Field(&AdGroupBundle::m_wAdNeedleCount))},
    {ePlayerEntry::AdFeedCount, Secure(Long, &SaveDataGroupBundle::m_szSaveisAdFeedCount,
      Field(&AdGroupBundle::m_wAdFeedCount))},
    {ePlayerEntry::AdStimeCapsuleCount, Secure(Long, &SaveDataGroupBundle::m_szSaveisAdStimeCapsuleCount,
      Field(&AdGroupBundle::m_wAdStimeCapsuleCount))},
    {ePlayerEntry::AdXpCapsuleCount, Secure(Long, &SaveDataGroupBundle::m_szSaveisAdXpCapsuleCount,
      Field(&AdGroupBundle::m_wAdXpCapsuleCount))},
    {ePlayerEntry::AdCoinCapsuleCount, Secure(Long, &SaveDataGroupBundle::m_szSaveisAdCoinCapsuleCount,
      Field(&AdGroupBundle::m_wAdCoinCapsuleCount))},
    {ePlayerEntry::AdMcoinCount, Secure(Long, &SaveDataGroupBundle::m_szSaveisAdMcoinCount,
      Field(&AdGroupBundle::m_wAdMcoinCount))},
    {ePlayerEntry::ZorviAdsViewCount, Secure(Int, &GameInfoGroupBundle::m_szSaveZorviAdsViewCount,
      Field(&GameInfoGroupBundle::m_wZorviAdsViewCount))},
    {ePlayerEntry::VungleViewCount, Secure(Int, &GameInfoGroupBundle::m_szSaveVungleViewCount,
      Field(&GameInfoGroupBundle::m_wVungleViewCount))},
    {ePlayerEntry::AdColonyViewCount, Secure(Int, &GameInfoGroupBundle::m_szSaveAdColonyViewCount,
      Field(&GameInfoGroupBundle::m_wAdColonyViewCount))},
    {ePlayerEntry::AdViewDate, Secure(Text, &GameInfoGroupBundle::m_szSaveAdViewDate,
      Field(&GameInfoGroupBundle::m_wAdViewDay))},
    {ePlayerEntry::BonusXpPushTime, Secure(Int, &SaveDataGroupBundle::m_szSaveBonusXpPushTime,
      Field(&GameInfoGroupBundle::BonusXpPushTime))
         .WithEndTime(Field(&GameInfoGroupBundle::BonusXpPushEndTime))},
    {ePlayerEntry::BigSaleChancePushTime, Secure(Int, &SaveDataGroupBundle::m_szSaveBigSaleChancePushTime,
      Field(&GameInfoGroupBundle::BigSaleChancePushTime))
         .WithEndTime(Field(&GameInfoGroupBundle::BigSaleChancePushEndTime))},
    {ePlayerEntry::SecretEventPushTime, Secure(Int, &GameInfoGroupBundle::m_szSaveSecretEventPushTime,
      Field(&GameInfoGroupBundle::SecretEventPushTime))
         .WithEndTime(Field(&GameInfoGroupBundle::SecretEventPushEndTime))},
    {ePlayerEntry::BonusXpObtentionTime, Secure(Int, &SaveDataGroupBundle::m_szSaveBonusXpObtentionTime,
      Field(&GameInfoGroupBundle::BonusXpObtentionTime))
         .WithEndTime(Field(&GameInfoGroupBundle::BonusXpObtentionEndTime))},
    {ePlayerEntry::BonusXpObtention, Secure(Int, &SaveDataGroupBundle::m_szSaveBonusXpObtention,
      Field(&GameInfoGroupBundle::BonusXpObtention))},
    {ePlayerEntry::FishCount, PerItem(Int, &SaveDataGroupBundle::m_szSaveFishCount,
      Elements(&FishBookGroupBundle::m_wFishCount))},
    {ePlayerEntry::FishBookCount, PerItem(Int, &SaveDataGroupBundle::m_szSaveFishBookCount,
      Elements(&FishBookGroupBundle::m_wFishBookCount))},
    {ePlayerEntry::FishBestLength, PerItem(Float, &SaveDataGroupBundle::m_szSaveFishBestLength,
      Elements(&FishBookGroupBundle::m_fFishBestLength))},
    {ePlayerEntry::FishRankingPoint, PerItem(Int, &SaveDataGroupBundle::m_szSaveFishRankingPoint,
      Elements(&FishBookGroupBundle::m_wFishRankingPoint))},
    {ePlayerEntry::FishDate, PerItem(Text, &SaveDataGroupBundle::m_szSaveFishDate,
      Elements(&FishBookGroupBundle::m_szFishDate))},
    {ePlayerEntry::FishMoney, PerItem(Int, &SaveDataGroupBundle::m_szSaveFishMoney,
      Elements(&FishBookGroupBundle::m_wFishMoney))},
    {ePlayerEntry::BookReward, PerItem(IntFlag, &SaveDataGroupBundle::m_szSaveBookReward,
      Elements(&FishBookGroupBundle::m_flagBookReward), kZero)},
    {ePlayerEntry::MapWorkmanship, PerItem(Int, &SaveDataGroupBundle::m_szSaveMapWorkmanship,
      Elements(&MapInfoGroupBundle::m_wMapWorkmanship))},
    {ePlayerEntry::MapRarityScore, PerItem(Int, &SaveDataGroupBundle::m_szSaveMapRarityScore,
      Elements(&MapInfoGroupBundle::m_wRarityScore))},
    {ePlayerEntry::MapSuccessCount, PerItem(Int, &SaveDataGroupBundle::m_szSaveMapSuccessCount,
      Elements(&MapInfoGroupBundle::m_wSuccessCount))},
    {ePlayerEntry::MapID, Secure(Int, &SaveDataGroupBundle::m_szSaveMapID, Field(&MapInfoGroupBundle::m_wMapID))},
    {ePlayerEntry::MapNew, Secure(IntFlag, &SaveDataGroupBundle::m_szSaveMapNew,
      Field(&GameSystemGroupBundle::m_flagMapNew), kZero)},
    {ePlayerEntry::BookNew, Secure(IntFlag, &SaveDataGroupBundle::m_szSaveBookNew,
      Field(&GameSystemGroupBundle::m_flagBookNew), kZero)},
    {ePlayerEntry::TreasureBookCount, PerItem(Int, &SaveDataGroupBundle::m_szTreasureCount,
      Elements(&TreasureBookGroupBundle::m_wTreasureCount))},
    {ePlayerEntry::TreasureFirstGet, PerItem(Bool, &SaveDataGroupBundle::m_szTreasureFirstGet,
      Elements(&TreasureBookGroupBundle::m_wTreasureFirstGet))},
    {ePlayerEntry::TreasureBuff, PerItem(Int, &SaveDataGroupBundle::m_szTreasureBuff,
      Elements(&TreasureBookGroupBundle::m_wTreasureBuff))},
    {ePlayerEntry::RewardTreasureNum, PerItem(Int, &SaveDataGroupBundle::m_szRewardTreasureNum,
      Elements(&TreasureBookGroupBundle::m_wRewardTreasureNum))},
    {ePlayerEntry::TreasureNew, Secure(IntFlag, &SaveDataGroupBundle::m_szTreasureNew,
      Field(&TreasureBookGroupBundle::m_flagTreasureNew), kZero)},
    {ePlayerEntry::FlagTreasureCheck, Secure(Bool, &SaveDataGroupBundle::m_szTreasureCheck,
      Field(&TreasureBookGroupBundle::m_flagTreasureCheck))},
    {ePlayerEntry::RankingPoint, Secure(Long, &SaveDataGroupBundle::m_szSaveRankingPoint,
      Field(&PlayerInfoGroupBundle::m_dwRankingPoint))},
    {ePlayerEntry::MultiRankingPoint, Secure(Long, &SaveDataGroupBundle::m_szSaveMultiRankingPoint,
      Field(&PlayerInfoGroupBundle::m_dwMultiRankingPoint))},
    {ePlayerEntry::MultiMyBadge, Secure(Int, &SaveDataGroupBundle::m_szSaveMultiMyBadge,
      Field(&MultiGroupBundle::m_MultiMyBadge))},
    {ePlayerEntry::RewardFishCount, Secure(Int, &SaveDataGroupBundle::m_szSaveRewardFishCount,
      Field(&PlayerInfoGroupBundle::m_wRewardFishCount))},
    {ePlayerEntry::Language, Secure(Int, &SaveDataGroupBundle::m_szSaveLanguage,
      Field(&PlayerGroupBundle::m_wLanguage))},
    {ePlayerEntry::Volume, Secure(Int, &SaveDataGroupBundle::m_szSaveVolume, Field(&PlayerGroupBundle::m_wVolume))},
    {ePlayerEntry::Vibration, Secure(InvertedIntFlag, &SaveDataGroupBundle::m_szSaveVibration,
      Field(&GameSystemGroupBundle::m_flagVibration), kZero)},
    {ePlayerEntry::Unit, Secure(IntFlag, &SaveDataGroupBundle::m_szSaveUnit,
      Field(&GameSystemGroupBundle::m_flagUSAUnit), kZero)},
    {ePlayerEntry::Tutorial, Secure(IntFlag, &SaveDataGroupBundle::m_szSaveTutorial,
      Field(&GameSystemGroupBundle::m_flagTutorial), kZero)},
    {ePlayerEntry::PlatfromLogin, Secure(Bool, &SaveDataGroupBundle::m_szSaveGoogleLogin,
      Field(&GameInfoGroupBundle::m_isauthenticated), kTrue)},
    {ePlayerEntry::CloudeSaveDate, Secure(Text, &SaveDataGroupBundle::m_szSaveCloudeSaveDate,
      Field(&SaveDataGroupBundle::m_szCloudeSaveDate))},
    {ePlayerEntry::UserID, Plain(Text, &SaveDataGroupBundle::m_szSaveUserID,
      FieldBinding::OfText(&SecurityPlayerPrefs::UserID))},
    {ePlayerEntry::UserName, Plain(Text, &SaveDataGroupBundle::m_szSaveUserName,
      FieldBinding::OfText(&SecurityPlayerPrefs::UserName))},
    {ePlayerEntry::NoticePopupCount, Secure(Int, &GameSystemGroupBundle::m_szNoticePopupCount,
      Field(&GameSystemGroupBundle::m_NoticePopupCount))},
    {ePlayerEntry::BannerNoticePopupCount, Secure(Int, &GameSystemGroupBundle::m_szBannerNoticePopupCount,
      Field(&GameSystemGroupBundle::m_BannerNoticePopupCount))},
    {ePlayerEntry::PackagePopupCount, Secure(Int, &SaveDataGroupBundle::m_szSavePackagePopupCount,
      Field(&GameInfoGroupBundle::PackagePopupCount))},
    {ePlayerEntry::PackagePopupDate, Secure(Text, &SaveDataGroupBundle::m_szSavePackagePopupDate,
      Field(&GameInfoGroupBundle::PackagePopupDate))},
    {ePlayerEntry::SecretOpenCount, Secure(Int, &SaveDataGroupBundle::m_szSaveSecretOpenCount,
      Field(&GameInfoGroupBundle::SecretOpenCount))},
    {ePlayerEntry::OneChanceOpenCount, Secure(Int, &SaveDataGroupBundle::m_szSaveOneChanceOpenCount,
      Field(&GameInfoGroupBundle::OneChanceOpenCount))},
    {ePlayerEntry::OneChanceOpenLevel, Secure(Int, &SaveDataGroupBundle::m_szSaveOneChanceOpenLevel,
      Field(&GameInfoGroupBundle::OneChanceOpenLevel))},
    {ePlayerEntry::RewardClickNum, Secure(Int, &SaveDataGroupBundle::m_szRewardClickNum,
      Field(&GameSystemGroupBundle::m_rewardClickNum))},
    {ePlayerEntry::RewardGetNum, Secure(Int, &SaveDataGroupBundle::m_szRewardGetNum,
      Field(&GameSystemGroupBundle::m_rewardGetNum))},
    {ePlayerEntry::HotItemAmount, Secure(Int, &GameInfoGroupBundle::m_szHotItemPurchaseAmount,
      Field(&GameInfoGroupBundle::m_dwHotItemPurchaseAmount))},
    {ePlayerEntry::NewPushCheck, Secure(Int, &GameInfoGroupBundle::m_szSaveNewPushCheck,
      Field(&GameInfoGroupBundle::NewPushCheck))},
    {ePlayerEntry::NewPushSecretCheck, Secure(Int, &GameInfoGroupBundle::m_szSaveNewPushSecretCheck,
      Field(&GameInfoGroupBundle::NewPushSecretCheck))},
    {ePlayerEntry::NewPushBigSaleCheck, Secure(Int, &GameInfoGroupBundle::m_szSaveNewPushBigSaleCheck,
      Field(&GameInfoGroupBundle::NewPushBigSaleCheck))},
    {ePlayerEntry::InAppBuy, Secure(Int, &GameInfoGroupBundle::InAppBuyKey, Field(&GameInfoGroupBundle::InAppBuy))},
    {ePlayerEntry::NeedleCountSend, Secure(Int, &GameInfoGroupBundle::NeedleCountSendKey,
      Field(&GameInfoGroupBundle::NeedleCountSend))},
    {ePlayerEntry::BigSaleChance, Secure(Int, &GameInfoGroupBundle::BigSaleChanceKey,
      Field(&GameInfoGroupBundle::BigSaleChance))},
    {ePlayerEntry::SecretEvent, Secure(Int, &GameInfoGroupBundle::SecretEventKey,
      Field(&GameInfoGroupBundle::SecretEvent))},
    {ePlayerEntry::InAppEventCoin1, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventCoin1,
      Field(&InAppGroupBundle::InAppEventCoin1))},
    {ePlayerEntry::InAppEventCoin2, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventCoin2,
      Field(&InAppGroupBundle::InAppEventCoin2))},
    {ePlayerEntry::InAppEventCoin3, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventCoin3,
      Field(&InAppGroupBundle::InAppEventCoin3))},
    {ePlayerEntry::InAppEventCoin4, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventCoin4,
      Field(&InAppGroupBundle::InAppEventCoin4))},
    {ePlayerEntry::InAppEventCoin5, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventCoin5,
      Field(&InAppGroupBundle::InAppEventCoin5))},
    {ePlayerEntry::InAppEventCoin6, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventCoin6,
      Field(&InAppGroupBundle::InAppEventCoin6))},
    {ePlayerEntry::InAppEventShopPackage, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventShopPackage,
      Field(&InAppGroupBundle::InAppEventShopPackage))},
    {ePlayerEntry::InAppEventPackage1, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventPackage1,
      Field(&InAppGroupBundle::InAppEventPackage1))},
    {ePlayerEntry::InAppEventPackage2, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventPackage2,
      Field(&InAppGroupBundle::InAppEventPackage2))},
    {ePlayerEntry::InAppEventPackage3, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventPackage3,
      Field(&InAppGroupBundle::InAppEventPackage3))},
    {ePlayerEntry::InAppEventFeed1, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventFeed1,
      Field(&InAppGroupBundle::InAppEventFeed1))},
    {ePlayerEntry::InAppEventFeed2, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppEventFeed2,
      Field(&InAppGroupBundle::InAppEventFeed2))},
    {ePlayerEntry::InAppLevelUpPack1, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppLevelUpPack1,
      Field(&InAppGroupBundle::InAppLevelUpPack1))},
    {ePlayerEntry::InAppLevelUpPack2, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppLevelUpPack2,
      Field(&InAppGroupBundle::InAppLevelUpPack2))},
    {ePlayerEntry::InAppLevelUpPack3, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppLevelUpPack3,
      Field(&InAppGroupBundle::InAppLevelUpPack3))},
    {ePlayerEntry::InAppStartPack, Secure(Bool, &SaveDataGroupBundle::m_szSaveInAppStartPack,
      Field(&InAppGroupBundle::InAppStartPack))},
    {ePlayerEntry::InAppLevelUpPackBuy01_01, Secure(Bool, &PlayerInfoGroupBundle::m_szflagLevelUpPack01_01,
      Field(&PlayerInfoGroupBundle::m_flagLevelUpPack01_01))},
    {ePlayerEntry::InAppLevelUpPackBuy01_02, Secure(Bool, &PlayerInfoGroupBundle::m_szflagLevelUpPack01_02,
      Field(&PlayerInfoGroupBundle::m_flagLevelUpPack01_02))},
    {ePlayerEntry::InAppLevelUpPackBuy01_03, Secure(Bool, &PlayerInfoGroupBundle::m_szflagLevelUpPack01_03,
      Field(&PlayerInfoGroupBundle::m_flagLevelUpPack01_03))},
    {ePlayerEntry::InAppLevelUpPackBuy01_04, Secure(Bool, &PlayerInfoGroupBundle::m_szflagLevelUpPack01_04,
      Field(&PlayerInfoGroupBundle::m_flagLevelUpPack01_04))},
    {ePlayerEntry::InAppLevelUpPackBuy01_05, Secure(Bool, &PlayerInfoGroupBundle::m_szflagLevelUpPack01_05,
      Field(&PlayerInfoGroupBundle::m_flagLevelUpPack01_05))},
    {ePlayerEntry::InAppLevelUpPackBuy01_06, Secure(Bool, &PlayerInfoGroupBundle::m_szflagLevelUpPack01_06,
      Field(&PlayerInfoGroupBundle::m_flagLevelUpPack01_06))},
    {ePlayerEntry::InAppLevelUpPackBuy02_01, Secure(Bool, &PlayerInfoGroupBundle::m_szflagLevelUpPack02_01,
      Field(&PlayerInfoGroupBundle::m_flagLevelUpPack02_01))},
    {ePlayerEntry::InAppLevelUpPackBuy02_02, Secure(Bool, &PlayerInfoGroupBundle::m_szflagLevelUpPack02_02,
      Field(&PlayerInfoGroupBundle::m_flagLevelUpPack02_02))},
    {ePlayerEntry::InAppLevelUpPackBuy03_01, Secure(Bool, &PlayerInfoGroupBundle::m_szflagLevelUpPack03_01,
      Field(&PlayerInfoGroupBundle::m_flagLevelUpPack03_01))},
    {ePlayerEntry::InAppLevelUpPackBuy03_02, Secure(Bool, &PlayerInfoGroupBundle::m_szflagLevelUpPack03_02,
      Field(&PlayerInfoGroupBundle::m_flagLevelUpPack03_02))},
    {ePlayerEntry::CurrentVersion, PerItem(Int, &GameInfoGroupBundle::m_szCurrentVer,
      Elements(&GameInfoGroupBundle::m_NowVer))},
    {ePlayerEntry::Quest, Secure(Int, &SaveDataGroupBundle::m_szQuestID, Field(&QuestGroupBundle::m_QuestID))},
    {ePlayerEntry::QuestCount, Secure(Int, &SaveDataGroupBundle::m_szQuestCount,
      Field(&QuestGroupBundle::m_QuestCount))},
    {ePlayerEntry::FinishQuest, Secure(Bool, &SaveDataGroupBundle::m_szFinishQuest,
      Field(&QuestGroupBundle::m_finishQuest))},
    {ePlayerEntry::QuestNewCheck, Secure(Bool, &SaveDataGroupBundle::m_szQuestNewCheck,
      Field(&QuestGroupBundle::m_QuestNewCheck))},  };
  // Keeps just the PersistedEntry part of each row, so that finding an entry later is plain
  // indexing with no search.
  std::vector<PersistedEntry> table;
  // The loop adds exactly one element per row, so this single allocation is enough and no entry is
  // moved again by growth.
  table.reserve(rows.size());
  // Comparing position and enum value row by row catches swapped, repeated and skipped rows. Level
  // is 0, Exp is 1 and Coin is 2: without the Exp row, Coin would stand at index 1, and since 2 is
  // not 1 the loop throws. A row written twice in succession fails too, because its second copy
  // stands one place beyond its value.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The rows follow ePlayerEntry, so an entry is found by its value.
    if (static_cast<std::size_t>(rows[i].entry) != i) throw std::logic_error("PersistedEntries: row out of order");
    // The enum value was read just before and rows is discarded on return, so taking the contents
    // out of the row costs nothing later.
    table.push_back(std::move(rows[i].row));
  }
  // The loop can't notice rows missing from the end: without QuestNewCheck, the last row, all the
  // others would still match their index. This comparison finds that case, so Count has to stay
  // the enumerator right after the last entry.
  if (table.size() != static_cast<std::size_t>(ePlayerEntry::Count)) {
    throw std::logic_error("PersistedEntries: a row is missing");
  }
  return table;
}

}  // namespace

// The reference stays valid until the program shuts down, and the vector is const, so callers may
// hold on to it or to its rows without the table changing under them.
const std::vector<PersistedEntry>& PersistedEntries::All() {
  // A function-local static is built on the first call, and threads that arrive meanwhile wait for
  // that one build. If BuildTable throws, the static stays uninitialised and the next call tries
  // again, so a table that fails its checks is not handed out in part. The first call has to come
  // after kZero and kTrue are set up, so it must not be made from another file's static
  // initialiser.
  static const std::vector<PersistedEntry> table = BuildTable();
  return table;
}

// Relies on BuildTable having shown that index and enum value agree. at() checks the range, so
// passing Count throws std::out_of_range; a negative value turns into a huge index in the cast and
// is caught the same way. The returned reference lives as long as the table.
const PersistedEntry& PersistedEntries::Get(ePlayerEntry entry) {
  return All().at(static_cast<std::size_t>(entry));
}

// Writes the rows as one group through WriteTogether, whose result is the only one passed on to
// the caller. The bundle supplies both the key names and the values, except for UserID and
// UserName: their bindings read the statics of SecurityPlayerPrefs, so saving any bundle writes
// the user id and name in force at that moment.
bool PersistedEntries::SaveAll(const PlayerBundleV1& bundle) {
  // The bundle is captured by reference, which spares a copy of its arrays but means the lambda
  // must not be kept beyond this call.
  return eng::PlayerPrefs::WriteTogether([&bundle] {
    // All() is asked for inside the lambda, so if this is the first use, the table is built here
    // and a failed table check comes out of the write itself.
    for (const PersistedEntry& entry : All()) entry.SaveAll(bundle);
  });
}

// Walks the same rows as SaveAll, so a value is looked up under the key, store and stored form it
// was written with. A missing entry follows its row's default: without a named one, the bundle
// keeps its present value, so loading into a used bundle can leave old values standing, while the
// kZero and kTrue rows are reset.
void PersistedEntries::LoadAll(PlayerBundleV1& bundle) {
  // Rows are loaded one at a time straight into the bundle. If one of them throws, the earlier
  // rows are already loaded and the later ones are not, so the bundle is left mixed. UserID and
  // UserName go to the statics of SecurityPlayerPrefs and so change for the whole program, even
  // when the bundle is a temporary one.
  for (const PersistedEntry& entry : All()) entry.LoadAll(bundle);
}
