#pragma once
#include "data/bundle/AdGroupBundle.h"
#include "data/bundle/AquaGroupBundle.h"
#include "data/bundle/DeviceGroupBundle.h"
#include "data/bundle/FishBookGroupBundle.h"
#include "data/bundle/GameInfoGroupBundle.h"
#include "data/bundle/GameSystemGroupBundle.h"
#include "data/bundle/InAppGroupBundle.h"
#include "data/bundle/InventoryGroupBundle.h"
#include "data/bundle/MapInfoGroupBundle.h"
#include "data/bundle/MultiGroupBundle.h"
#include "data/bundle/PlayerGroupBundle.h"
#include "data/bundle/PlayerInfoGroupBundle.h"
#include "data/bundle/QuestGroupBundle.h"
#include "data/bundle/SaveDataGroupBundle.h"
#include "data/bundle/SmeltingGroupBundle.h"
#include "data/bundle/TimeCheatGroupBundle.h"
#include "data/bundle/TreasureBookGroupBundle.h"

class BF_Table;

// The player's whole in-memory state: a version and 17 group records. The sizes of the
// per-fish, per-map and per-treasure arrays and key lists come from the tables, so a
// bundle is made only after the tables have loaded.
class PlayerBundleV1 {
 public:
  static constexpr int BundleVersion = 1;
  static constexpr const char* TypeName = "PlayerBundleV1";

  // Groups with their defaults and the fish and map key lists.
  explicit PlayerBundleV1(const BF_Table& tables);
  PlayerBundleV1();
  // A bundle with the defaults of a new player.
  static PlayerBundleV1 GenerateNew(const BF_Table& tables);
  static PlayerBundleV1 GenerateNew();
  // Every array and key list at the length the tables give it, the other fields as constructed.
  static PlayerBundleV1 Shape(const BF_Table& tables);
  // Called after a bundle has been read; there is nothing to tidy.
  void CleanUp() {}

  int version = BundleVersion;
  PlayerGroupBundle PlayerGroup;
  PlayerInfoGroupBundle PlayerInfoGroup;
  InventoryGroupBundle InventoryGroup;
  FishBookGroupBundle FishBookGroup;
  TreasureBookGroupBundle TreasureBookGroup;
  QuestGroupBundle QuestGroup;
  MapInfoGroupBundle MapInfoGroup;
  GameSystemGroupBundle GameSystemGroup;
  MultiGroupBundle MultiGroup;
  AdGroupBundle AdGroup;
  SaveDataGroupBundle SaveDataGroup;
  TimeCheatGroupBundle TimeCheatGroup;
  AquaGroupBundle AquaGroup;
  SmeltingGroupBundle SmeltingGroup;
  GameInfoGroupBundle GameInfo;
  DeviceGroupBundle DeviceGroup;
  InAppGroupBundle InAppGroup;

  // Every field by name in declaration order: the one list the JSON and binary forms walk.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("version", self.version);
    visit("PlayerGroup", self.PlayerGroup);
    visit("PlayerInfoGroup", self.PlayerInfoGroup);
    visit("InventoryGroup", self.InventoryGroup);
    visit("FishBookGroup", self.FishBookGroup);
    visit("TreasureBookGroup", self.TreasureBookGroup);
    visit("QuestGroup", self.QuestGroup);
    visit("MapInfoGroup", self.MapInfoGroup);
    visit("GameSystemGroup", self.GameSystemGroup);
    visit("MultiGroup", self.MultiGroup);
    visit("AdGroup", self.AdGroup);
    visit("SaveDataGroup", self.SaveDataGroup);
    visit("TimeCheatGroup", self.TimeCheatGroup);
    visit("AquaGroup", self.AquaGroup);
    visit("SmeltingGroup", self.SmeltingGroup);
    visit("GameInfo", self.GameInfo);
    visit("DeviceGroup", self.DeviceGroup);
    visit("InAppGroup", self.InAppGroup);
  }

 private:
  void SizeBookArrays(const BF_Table& tables);
  void FillGeneratedKeyLists();
  void GiveNewPlayerDefaults(const BF_Table& tables);
};
