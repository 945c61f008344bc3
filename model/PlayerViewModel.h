#pragma once
#include <memory>
#include <string>

#include "model/PlayerBuffs.h"
#include "model/PlayerCollections.h"
#include "model/PlayerCounters.h"
#include "model/PlayerEquipment.h"
#include "model/PlayerModelCore.h"
#include "model/PlayerNeedles.h"
#include "model/PlayerProgress.h"
#include "model/PlayerSettings.h"
#include "model/PlayerTimers.h"

class BF_Table;

// The player's whole live state over one bundle, and its load and save of every field through
// the secure store under the current user id. Screens, the fight and the cloud record reach the
// player only through it; the app container builds one per binding installation.
class PlayerViewModel : public PlayerModelCore,
                        public PlayerProgress,
                        public PlayerEquipment,
                        public PlayerNeedles,
                        public PlayerBuffs,
                        public PlayerTimers,
                        public PlayerCollections,
                        public PlayerSettings,
                        public PlayerCounters {
 public:
  // Loads everything the player needs at start, in the order the start-up has always used.
  explicit PlayerViewModel(std::shared_ptr<PlayerBundleV1> bundle);
  PlayerViewModel(std::shared_ptr<PlayerBundleV1> bundle, const BF_Table& tables);

  // The last user's id and name (plain entries) become the secure store's user; returns the id.
  std::string LoadUserID();
  void SaveUserID();
  void LoadInfo();
  void LoadEquipItem();
  // What the quit button saves: the aquarium, the run's date, needles, map and every timer.
  void SaveBeforeExit();

 private:
  PlayerModelCore& Core();
  void LoadProgress();
  void LoadAdCoolDowns();
  void LoadCollections();
  void LoadOffers();
  void LoadSettingsAndPurchases();
  void LoadSmeltingSlots();
  void LoadUpgradesAndSecret();
  void LoadEffects();
  void LoadQuestState();
};
