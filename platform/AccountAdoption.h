#pragma once
#include "engine/games/GamesAccount.h"

class PlayerViewModel;

// The first signed-in account a device sees becomes the owner of the progress played so far.
class AccountAdoption {
 public:
  // While the secure store has no user yet: the account's id and name become its user and every
  // persisted entry of the player (paid flags, smelting options, timers and settings included) is
  // written under the new id, all or nothing, so the next start reads the same player. On a failed
  // write the store keeps no user and nothing is half adopted. True when the account was adopted.
  static bool AdoptIfFirst(const eng::GamesAccount& account, PlayerViewModel& player);
};
