#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/bundle/PlayerBundleV1.h"
#include "data/persist/EntryDefault.h"
#include "data/persist/EntryStore.h"
#include "data/persist/EntryType.h"
#include "data/persist/FieldBinding.h"

// One persisted player value, or one per item of a key list: the key as the bundle holds
// it, the store, the stored form, the loader's default and the bundle field it mirrors.
// A timer also carries its plain end-time entry (its key followed by "EndTime"), which
// its Save and Load write and read with it.
class PersistedEntry {
 public:
  using SingleKey = std::function<std::string(const PlayerBundleV1&)>;
  using KeyList = std::function<const std::vector<std::string>&(const PlayerBundleV1&)>;

  static PersistedEntry Single(EntryStore store, EntryType type, SingleKey key, FieldBinding field,
                               EntryDefault byDefault = EntryDefault::Memory());
  static PersistedEntry PerItem(EntryType type, KeyList keys, FieldBinding elements,
                                EntryDefault byDefault = EntryDefault::Memory());
  PersistedEntry WithEndTime(FieldBinding endTime) &&;

  EntryStore store() const { return store_; }
  EntryType type() const { return type_; }
  const EntryDefault& byDefault() const { return default_; }
  const PersistedEntry* EndTime() const { return endTime_.get(); }

  // 1 for a single entry; the key list's length for a per-item one.
  std::size_t Count(const PlayerBundleV1& bundle) const;
  // Index is the key-list position; an index outside the list throws std::out_of_range.
  std::string Key(const PlayerBundleV1& bundle, std::size_t index = 0) const;
  void Save(const PlayerBundleV1& bundle, std::size_t index = 0) const;
  // The stored value in the field's form, or the default when missing or unreadable.
  EntryValue Read(const PlayerBundleV1& bundle, std::size_t index = 0) const;
  void Load(PlayerBundleV1& bundle, std::size_t index = 0) const;
  // Puts a value into the bundle field (element `index` of an array field) without storing it.
  void Assign(PlayerBundleV1& bundle, std::size_t index, const EntryValue& value) const { field_.set(bundle, index, value); }
  // Elements the bundle's array field holds now (0 for a single field).
  std::size_t FieldCount(const PlayerBundleV1& bundle) const { return field_.count(bundle); }
  void SaveAll(const PlayerBundleV1& bundle) const;
  void LoadAll(PlayerBundleV1& bundle) const;

 private:
  PersistedEntry(EntryStore store, EntryType type, FieldBinding field, EntryDefault byDefault);

  EntryValue Default(const PlayerBundleV1& bundle, std::size_t index) const;
  void Write(const std::string& key, const EntryValue& value) const;
  EntryValue ReadStored(const std::string& key, const EntryValue& fallback) const;
  EntryValue ReadEndTime(const std::string& key, const EntryValue& fallback) const;

  EntryStore store_;
  EntryType type_;
  FieldBinding field_;
  EntryDefault default_;
  SingleKey key_;
  KeyList keys_;
  std::shared_ptr<const PersistedEntry> endTime_;
};
