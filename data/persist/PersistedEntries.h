#pragma once
#include <vector>

#include "data/bundle/PlayerBundleV1.h"
#include "data/persist/PersistedEntry.h"
#include "data/persist/ePlayerEntry.h"

// The one table of every value the player model persists: each key appears once, as the
// bundle's key field or key list, and the savers and loaders are made from the rows.
class PersistedEntries {
 public:
  static const PersistedEntry& Get(ePlayerEntry entry);
  // Every row, in table order.
  static const std::vector<PersistedEntry>& All();

  static void Save(ePlayerEntry entry, const PlayerBundleV1& bundle, std::size_t index = 0) {
    Get(entry).Save(bundle, index);
  }
  static void Load(ePlayerEntry entry, PlayerBundleV1& bundle, std::size_t index = 0) {
    Get(entry).Load(bundle, index);
  }
  // Writes every persisted entry of the bundle once (a newly adopted account starts so),
  // all in one transaction: false, and every entry as it was, when any write failed.
  static bool SaveAll(const PlayerBundleV1& bundle);
  static void LoadAll(PlayerBundleV1& bundle);
};
