/*
 * Builds the player's complete state from storage and writes the time-dependent part back on exit.
 * The constructor joins all parts to one core, restores the last user, and then loads group by
 * group, since later steps use what earlier ones put in memory. Loaders that only return a value
 * have it assigned here, while those called as bare statements fill the bundle themselves. A new
 * stored field therefore needs a line in the fitting group loader, and the kind of its loader
 * decides whether that line is an assignment.
 */
#include "model/PlayerViewModel.h"

#include "data/prefs/SecurityPlayerPrefs.h"
#include "data/tables/BF_Table.h"
#include "engine/services/PlayerPrefs.h"
#include "model/PlayerModelHooks.h"

// Uses the shared tables; the other constructor takes the tables as an argument and does all the
// loading.
PlayerViewModel::PlayerViewModel(std::shared_ptr<PlayerBundleV1> bundle)
    : PlayerViewModel(std::move(bundle), BF_Table::Instance()) {}

// PlayerModelCore is the first base, so it is built before the parts that receive a reference to
// it. The bundle is moved into the core, so code after that uses PlayerBundle and not the
// parameter.
PlayerViewModel::PlayerViewModel(std::shared_ptr<PlayerBundleV1> bundle, const BF_Table& tables)
    : PlayerModelCore(std::move(bundle), tables),
      PlayerProgress(Core()),
      PlayerEquipment(Core()),
      PlayerNeedles(Core()),
      PlayerBuffs(Core()),
      PlayerTimers(Core()),
      PlayerCollections(Core()),
      PlayerSettings(Core()),
      PlayerCounters(Core()) {
  // Read under the user id the title set, before the last user's id is restored.
  Needle.SetValue(LoadNeedle());
  // Has to come before LoadInfo, because the entries are read under the current user id.
  LoadUserID();
  LoadInfo();
  // Asked after LoadInfo has restored level and bonuses, and before LoadEquipItem applies the
  // stored equipment.
  _playerGroup.m_attackSpeed = GetAttackSpeed();
  LoadEquipItem();
  LoadFishData();
  LoadBookReward();
  LoadMapNew();
  LoadBookNew();
  LoadTreasureNew();
}

// Gives the parts an argument typed as the core. Passing *this itself would be ambiguous, because
// this object also converts to each part and so matches that part's copy constructor.
PlayerModelCore& PlayerViewModel::Core() { return *this; }

// Loading the entries updates the secure store's user, and the id returned is read back from
// there, so every later load uses it.
std::string PlayerViewModel::LoadUserID() {
  PersistedEntries::Load(ePlayerEntry::UserID, *PlayerBundle);
  PersistedEntries::Load(ePlayerEntry::UserName, *PlayerBundle);
  return SecurityPlayerPrefs::UserID;
}

void PlayerViewModel::SaveUserID() {
  PersistedEntries::Save(ePlayerEntry::UserID, *PlayerBundle);
  PersistedEntries::Save(ePlayerEntry::UserName, *PlayerBundle);
  // Comes last so that the one flush covers both the id and the name.
  eng::PlayerPrefs::Save();
}

// Progress goes first because it sets the level. Can be called again later, since each step
// overwrites what memory holds.
void PlayerViewModel::LoadInfo() {
  LoadProgress();
  LoadAdCoolDowns();
  PlayerInfoGroupBundle& info = PlayerBundle->PlayerInfoGroup;
  info.m_dwRankingPoint = LoadRankingPoint();
  info.m_dwMultiRankingPoint = LoadMultiRankingPoint();
  // The red-bean results are not used here; these loaders are called for what they do to the
  // state.
  LoadRodRedBean();
  LoadShopRedBean();
  GameSystemGroupBundle& system = PlayerBundle->GameSystemGroup;
  // In secret mode the tutorial counts as done and its stored entry is not read.
  system.m_flagTutorial = system.m_secretMode ? true : LoadTutorial();
  PlayerBundle->MapInfoGroup.m_wMapID = LoadMapID();
  LoadCollections();
  LoadOffers();
  LoadSettingsAndPurchases();
  LoadSmeltingSlots();
  LoadUpgradesAndSecret();
  LoadEffects();
  system.m_NoticePopupCount = LoadNoticePopupCount();
  system.m_BannerNoticePopupCount = LoadBannerNoticePopupCount();
  PlayerBundle->TreasureBookGroup.m_flagTreasureCheck = LoadFlagTreasureCheck();
  LoadQuestState();
}

// Values held by the core are set through SetValue so that whatever follows them is updated; the
// others are plain fields. Level must be set before the user row is fetched, as the row is chosen
// by it.
void PlayerViewModel::LoadProgress() {
  Level.SetValue(LoadLevel());
  Exp.SetValue(LoadExp());
  // Attack and strength follow Level already; a level without a change still takes its row.
  const tbl_user row = Tables().GetTblUser(Level.value());
  _playerGroup.m_attack = row.attack;
  _playerGroup.m_str = row.strength;
  Coin.SetValue(LoadCoin());
  MCoin.SetValue(LoadMCoin());
  // Reads the needles a second time, now under the restored user id, and replaces the value the
  // constructor set first.
  Needle.SetValue(LoadNeedle());
  PlayerBundle->PlayerInfoGroup.m_wNeedleTime = LoadNeedleTime();
  PlayerBundle->SaveDataGroup.m_szNowDate = LoadNowDate();
  PlayerBundle->GameInfo.m_wLoadFinish = LoadLoadFinish();
}

void PlayerViewModel::LoadAdCoolDowns() {
  for (eAdCoolDown kind : kAdCoolDowns) {
    // LoadAdTime puts the end time into memory itself but only returns the seconds, so SetAdTime
    // has to store them.
    SetAdTime(kind, LoadAdTime(kind));
    SetAdNowDate(kind, LoadAdNowDate(kind));
  }
}

void PlayerViewModel::LoadCollections() {
  LoadFishCounts();
  LoadTreasures();
}

// The push and obtention time loaders also restore their end times in memory while returning the
// seconds assigned here.
void PlayerViewModel::LoadOffers() {
  PlayerBundle->PlayerInfoGroup.m_wRewardFishCount = LoadRewardFishCount();
  GameInfoGroupBundle& info = PlayerBundle->GameInfo;
  info.SecretOpenCount = LoadSecretOpenCount();
  info.OneChanceOpenCount = LoadOneChanceOpenCount();
  info.OneChanceOpenLevel = LoadOneChanceOpenLevel();
  info.PackagePopupCount = LoadPackagePopupCount();
  info.PackagePopupDate = LoadPackagePopupDate();
  info.NewPushCheck = LoadNewPushCheck();
  info.BonusXpObtention = LoadBonusXpObtention();
  info.BonusXpObtentionTime = LoadBonusXpObtentionTime();
  info.BonusXpPushTime = LoadBonusXpPushTime();
  info.NewPushSecretCheck = LoadNewPushSecretCheck();
  info.NewPushBigSaleCheck = LoadNewPushBigSaleCheck();
  info.BigSaleChancePushTime = LoadBigSaleChancePushTime();
  info.SecretEventPushTime = LoadSecretEventPushTime();
  info.SecretEvent = LoadSecretEvent();
  info.InAppBuy = LoadInAppBuy();
  info.NeedleCountSend = LoadNeedleCountSend();
  info.BigSaleChance = LoadBigSaleChance();
}

void PlayerViewModel::LoadSettingsAndPurchases() {
  // LoadVolume only returns the stored value, while LoadVibration and LoadUnit below write their
  // own fields.
  _playerGroup.m_wVolume = LoadVolume();
  LoadVibration();
  LoadUnit();
  PlayerBundle->GameInfo.m_dwHotItemPurchaseAmount = LoadHotItemAmount();
  InAppGroupBundle& inApp = PlayerBundle->InAppGroup;
  inApp.InAppEventCoin1 = LoadInAppEventCoin1();
  inApp.InAppEventCoin2 = LoadInAppEventCoin2();
  inApp.InAppEventCoin3 = LoadInAppEventCoin3();
  inApp.InAppEventCoin4 = LoadInAppEventCoin4();
  inApp.InAppEventCoin5 = LoadInAppEventCoin5();
  inApp.InAppEventCoin6 = LoadInAppEventCoin6();
  inApp.InAppEventShopPackage = LoadInAppEventShopPackage();
  inApp.InAppEventPackage1 = LoadInAppEventPackage1();
  inApp.InAppEventPackage2 = LoadInAppEventPackage2();
  inApp.InAppEventPackage3 = LoadInAppEventPackage3();
  inApp.InAppEventFeed1 = LoadInAppEventFeed1();
  inApp.InAppEventFeed2 = LoadInAppEventFeed2();
  inApp.InAppLevelUpPack1 = LoadInAppLevelUpPack1();
  inApp.InAppLevelUpPack2 = LoadInAppLevelUpPack2();
  inApp.InAppLevelUpPack3 = LoadInAppLevelUpPack3();
  inApp.InAppStartPack = LoadInAppStartPack();
  PlayerInfoGroupBundle& info = PlayerBundle->PlayerInfoGroup;
  info.m_flagLevelUpPack01_01 = LoadInAppLevelUpPackBuy01_01();
  info.m_flagLevelUpPack01_02 = LoadInAppLevelUpPackBuy01_02();
  info.m_flagLevelUpPack01_03 = LoadInAppLevelUpPackBuy01_03();
  info.m_flagLevelUpPack01_04 = LoadInAppLevelUpPackBuy01_04();
  info.m_flagLevelUpPack01_05 = LoadInAppLevelUpPackBuy01_05();
  info.m_flagLevelUpPack01_06 = LoadInAppLevelUpPackBuy01_06();
  info.m_flagLevelUpPack02_01 = LoadInAppLevelUpPackBuy02_01();
  info.m_flagLevelUpPack02_02 = LoadInAppLevelUpPackBuy02_02();
  info.m_flagLevelUpPack03_01 = LoadInAppLevelUpPackBuy03_01();
  info.m_flagLevelUpPack03_02 = LoadInAppLevelUpPackBuy03_02();
}

void PlayerViewModel::LoadSmeltingSlots() {
  // The bundle's own slot count bounds the loop, so no index goes past the slots it holds.
  const int slots = SmeltingSlotsInBundle();
  for (int slot = 0; slot < slots; ++slot) {
    LoadRodLock(slot);
    LoadRealLock(slot);
    LoadLureLock(slot);
    LoadLineLock(slot);
    LoadRodAbility(slot);
    LoadRodAbilityValue(slot);
    LoadRealAbility(slot);
    LoadRealAbilityValue(slot);
    LoadLureAbility(slot);
    LoadLureAbilityValue(slot);
    LoadLineAbility(slot);
    LoadLineAbilityValue(slot);
  }
  SmeltingGroupBundle& smelting = PlayerBundle->SmeltingGroup;
  // These totals are not per slot, so they are read once, after the loop, and assigned by hand.
  smelting.m_wUAtk = LoadUAtk();
  smelting.m_wURealSpeed = LoadURealSpeed();
  smelting.m_wUStkDmg = LoadUStkDmg();
  smelting.m_wULine = LoadULine();
  smelting.m_wUEscape = LoadUEscape();
  _playerGroup.m_wCoinBonus = LoadCoinBonus();
  _playerGroup.m_wXpBonus = LoadXpBonus();
  _playerGroup.m_wStkTime = LoadStkTimeBonus();
  smelting.m_flagSmelting = LoadFlagSmelting();
  LoadUpgradeRod();
  LoadUpgradeReel();
  LoadUpgradeLure();
  LoadUpgradeLine();
}

// Only assigns stored counters and secret state; nothing is worked out from them here.
void PlayerViewModel::LoadUpgradesAndSecret() {
  GameSystemGroupBundle& system = PlayerBundle->GameSystemGroup;
  system.m_rewardClickNum = LoadRewardClickNum();
  system.m_flagOpenSecret = LoadFlagOpenSecret();
  system.m_wSecretOpenTime = LoadSecretOpenTime();
  _playerGroup.m_PowerUpCounter = LoadPowerUpCounter();
  _playerGroup.m_ReelSpeedUpConuter = LoadReelSpeedUpCounter();
  _playerGroup.m_SDamageUpCounter = LoadSDamageUpCounter();
  _playerGroup.m_LineUpCounter = LoadLineUpCounter();
}

// Each effect has a remaining time beside its flag or effect value; restore both, or one would be
// left from before the load.
void PlayerViewModel::LoadEffects() {
  GameSystemGroupBundle& system = PlayerBundle->GameSystemGroup;
  system.m_wAdBoatTime = LoadAdBoatTime();
  system.m_wflagAdBoat = LoadFlagAdBoat();
  system.m_wAdTurtleTime = LoadAdTurtleTime();
  system.m_wflagAdTurtle = LoadFlagAdTurtle();
  system.m_rewardGetNum = LoadRewardGetNum();
  system.m_wLureEffect = LoadLureEffect();
  system.m_wLureEffectTime = LoadLureEffectTime();
  system.m_wTurtleEffect = LoadTurtleEffect();
  system.m_wTurtleEffectTime = LoadTurtleEffectTime();
}

// Writes the fields directly, past the QuestID and QuestCurrentCount setters, as the loaders
// already return the stored types.
void PlayerViewModel::LoadQuestState() {
  ::QuestGroupBundle& quest = PlayerBundle->QuestGroup;
  quest.m_QuestID = LoadQuest();
  quest.m_QuestCount = LoadQuestCount();
  quest.m_finishQuest = LoadFinishQuest();
  quest.m_QuestNewCheck = LoadQuestNewCheck();
}

// Equipment goes through the SetEquip methods and not straight into fields, so anything those
// setters do also happens on load. The capsule loaders return nothing that is used here.
void PlayerViewModel::LoadEquipItem() {
  SetEquipRod(LoadRod());
  SetEquipReel(LoadReel());
  SetEquipLure(LoadLure());
  SetEquipLine(LoadLine());
  SetEquipBoat(LoadBoat());
  LoadCapsuleItemSTime();
  LoadCapsuleItemXP();
  LoadCapsuleItemCoin();
}

void PlayerViewModel::SaveBeforeExit() {
  // The hook is optional and is skipped when unset. It is bound by reference, so the stored
  // callable is run without being copied.
  if (auto& saveAquarium = Hooks().saveAquarium) saveAquarium();
  SaveNowDate();
  SaveNeedle();
  SaveMapID();
  SaveSecretOpenTime();
  SaveAdBoatTime();
  SaveLureEffectTimeStamp();
  SaveSpecialBuffAll();
  // Walks the same kAdCoolDowns list as LoadAdCoolDowns, so a kind added there is both saved and
  // restored.
  for (eAdCoolDown kind : kAdCoolDowns) {
    SaveAdTime(kind);
    SaveAdNowDate(kind);
  }
}
