#include "platform/AccountAdoption.h"

#include <array>
#include <string>
#include <utility>

#include "data/define/Define.h"
#include "data/persist/PersistedEntries.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Log.h"
#include "model/PlayerViewModel.h"

namespace {

// Entries of the player kept outside the bundle: read under the device's id before the switch.
using Carried = std::array<std::pair<std::string, std::string>, 2>;

Carried ReadCarried() {
  Carried carried{{{Define::KEY_AQUA_SLOT_DATA, ""}, {Define::KEY_AQUA_SLOT_DATA_BACKUP, ""}}};
  for (auto& [key, text] : carried) text = SecurityPlayerPrefs::GetString(key, "");
  return carried;
}

void WriteCarried(const Carried& carried) {
  for (const auto& [key, text] : carried)
    if (!text.empty()) SecurityPlayerPrefs::SetString(key, text);
}

}  // namespace

bool AccountAdoption::AdoptIfFirst(const eng::GamesAccount& account, PlayerViewModel& player) {
  if (!SecurityPlayerPrefs::UserID.empty() || account.id.empty()) return false;
  const Carried carried = ReadCarried();
  SecurityPlayerPrefs::UserID = account.id;
  SecurityPlayerPrefs::UserName = account.displayName;
  // The user's id and name are rows of the table too, so they are stored with everything else.
  const bool stored = eng::PlayerPrefs::WriteTogether([&] {
    PersistedEntries::SaveAll(*player.PlayerBundle);
    WriteCarried(carried);
  });
  if (stored) {
    eng::Log::Info(eng::LogCategory::Service, "The progress so far now belongs to the signed-in account");
    return true;
  }
  SecurityPlayerPrefs::UserID.clear();
  SecurityPlayerPrefs::UserName.clear();
  eng::Log::Error(eng::LogCategory::Service,
                  "The progress could not be stored under the signed-in account; it stays the device's for now");
  return false;
}
