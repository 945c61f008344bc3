#include "platform/AccountAdoption.h"

#include "data/persist/PersistedEntries.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/services/Log.h"
#include "model/PlayerViewModel.h"

bool AccountAdoption::AdoptIfFirst(const eng::GamesAccount& account, PlayerViewModel& player) {
  if (!SecurityPlayerPrefs::UserID.empty() || account.id.empty()) return false;
  SecurityPlayerPrefs::UserID = account.id;
  SecurityPlayerPrefs::UserName = account.displayName;
  // The user's id and name are rows of the table too, so they are stored with everything else.
  if (PersistedEntries::SaveAll(*player.PlayerBundle)) {
    eng::Log::Info(eng::LogCategory::Service, "The progress so far now belongs to the signed-in account");
    return true;
  }
  SecurityPlayerPrefs::UserID.clear();
  SecurityPlayerPrefs::UserName.clear();
  eng::Log::Error(eng::LogCategory::Service,
                  "The progress could not be stored under the signed-in account; it stays the device's for now");
  return false;
}
