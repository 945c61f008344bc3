#pragma once
#include "model/PlayerModelCore.h"

// Base of each feature of the player model: the shared core and short ways to its groups.
class PlayerModelPart {
 protected:
  explicit PlayerModelPart(PlayerModelCore& core) : core_(core) {}
  PlayerModelPart(const PlayerModelPart&) = delete;
  PlayerModelPart& operator=(const PlayerModelPart&) = delete;

  PlayerModelCore& core_;

  PlayerBundleV1& Bundle() const { return *core_.PlayerBundle; }
  PlayerGroupBundle& Player() const { return Bundle().PlayerGroup; }
  PlayerInfoGroupBundle& Info() const { return Bundle().PlayerInfoGroup; }
  GameSystemGroupBundle& System() const { return Bundle().GameSystemGroup; }
  GameInfoGroupBundle& GameInfo() const { return Bundle().GameInfo; }
  SaveDataGroupBundle& Keys() const { return Bundle().SaveDataGroup; }
  TimeCheatGroupBundle& EndTimes() const { return Bundle().TimeCheatGroup; }
  AdGroupBundle& Ads() const { return Bundle().AdGroup; }
  SmeltingGroupBundle& Smelting() const { return Bundle().SmeltingGroup; }
};
