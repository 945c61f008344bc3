/*
 * Moves player values between the fields of a PlayerBundleV1 and the preference stores, one key at
 * a time. Saving takes the field's value through its binding and writes it in the form the entry
 * type asks for. Loading works out a fallback first, reads the stored form, and turns flags back
 * into bools before setting the field. Values travel as an EntryValue variant, so each step must
 * hold the alternative its entry type expects, or std::get throws.
 */
#include "data/persist/PersistedEntry.h"

#include <stdexcept>

#include "data/prefs/PrefsTextForm.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace {

// The low 16 bits alone decide a flag: a stored 65537 (0x10001) has the low word 1 and counts as
// 1, while 2 matches neither 0 nor 1.
bool LowWordIs(std::int64_t value, std::int64_t word) { return (value & 0xFFFF) == word; }

std::int64_t Whole(const EntryValue& value) { return std::get<std::int64_t>(value); }

// A date is accepted as well as a string, so a Text entry can take the current time as its
// default.
std::string AsText(const EntryValue& value) {
  if (const auto* date = std::get_if<DateTime>(&value)) return date->ToText();
  return std::get<std::string>(value);
}

}  // namespace

PersistedEntry::PersistedEntry(EntryStore store, EntryType type, FieldBinding field, EntryDefault byDefault)
    : store_(store), type_(type), field_(std::move(field)), default_(std::move(byDefault)) {}

PersistedEntry PersistedEntry::Single(EntryStore store, EntryType type, SingleKey key, FieldBinding field,
                                      EntryDefault byDefault) {
  PersistedEntry entry(store, type, std::move(field), std::move(byDefault));
  // Sets key_ and leaves keys_ empty; Count and Key tell the two kinds of entry apart by testing
  // keys_.
  entry.key_ = std::move(key);
  return entry;
}

PersistedEntry PersistedEntry::PerItem(EntryType type, KeyList keys, FieldBinding elements, EntryDefault byDefault) {
  PersistedEntry entry(EntryStore::Secure, type, std::move(elements), std::move(byDefault));
  entry.keys_ = std::move(keys);
  return entry;
}

PersistedEntry PersistedEntry::WithEndTime(FieldBinding endTime) && {
  // Copied before *this is moved out, then captured by value so that the end-time entry owns its
  // key function. PerItem leaves key_ empty, so this step suits entries made by Single. A key
  // "Chest" gives "ChestEndTime".
  SingleKey timerKey = key_;
  endTime_ = std::make_shared<const PersistedEntry>(
      Single(EntryStore::Plain, EntryType::EndTime,
             [timerKey](const PlayerBundleV1& bundle) { return timerKey(bundle) + "EndTime"; }, std::move(endTime),
             EntryDefault::Now()));
  return std::move(*this);
}

std::size_t PersistedEntry::Count(const PlayerBundleV1& bundle) const {
  return keys_ ? keys_(bundle).size() : 1;
}

std::string PersistedEntry::Key(const PlayerBundleV1& bundle, std::size_t index) const {
  if (keys_) return keys_(bundle).at(index);
  if (index != 0) throw std::out_of_range("a single entry has only index 0");
  return key_(bundle);
}

void PersistedEntry::Save(const PlayerBundleV1& bundle, std::size_t index) const {
  Write(Key(bundle, index), field_.get(bundle, index));
  // The end-time entry is a single one, so it is saved at its own index 0 whatever index was
  // given.
  if (endTime_) endTime_->Save(bundle);
}

EntryValue PersistedEntry::Default(const PlayerBundleV1& bundle, std::size_t index) const {
  switch (default_.kind) {
    case EntryDefault::Kind::Constant:
      // Returned as it stands, so the constant of a flag entry must be the stored whole number,
      // not a bool: 0 on an InvertedIntFlag loads as true.
      return default_.constant;
    case EntryDefault::Kind::Now:
      return DateTime::UnbiasedNow();
    case EntryDefault::Kind::Memory:
      break;
  }
  // The field's own value, in the form the entry is stored in.
  const EntryValue current = field_.get(bundle, index);
  // ReadStored needs a flag's fallback as a whole number, and Read undoes this step: an inverted
  // flag that is true becomes 0 here and comes back as true.
  if (type_ == EntryType::IntFlag) return std::int64_t{std::get<bool>(current) ? 1 : 0};
  if (type_ == EntryType::InvertedIntFlag) return std::int64_t{std::get<bool>(current) ? 0 : 1};
  return current;
}

EntryValue PersistedEntry::Read(const PlayerBundleV1& bundle, std::size_t index) const {
  // The key comes first, so a bad index throws before the field or the store is touched.
  const std::string key = Key(bundle, index);
  const EntryValue fallback = Default(bundle, index);
  const EntryValue stored = ReadStored(key, fallback);
  switch (type_) {
    case EntryType::IntFlag:
      return LowWordIs(Whole(stored), 1);
    case EntryType::InvertedIntFlag:
      return LowWordIs(Whole(stored), 0);
    default:
      return stored;
  }
}

void PersistedEntry::Load(PlayerBundleV1& bundle, std::size_t index) const {
  field_.set(bundle, index, Read(bundle, index));
  if (endTime_) endTime_->Load(bundle);
}

void PersistedEntry::SaveAll(const PlayerBundleV1& bundle) const {
  const std::size_t count = Count(bundle);
  for (std::size_t i = 0; i < count; ++i) Save(bundle, i);
}

void PersistedEntry::LoadAll(PlayerBundleV1& bundle) const {
  // The bound is the key list's length, not the array field's, and is taken before the first Load
  // changes the bundle.
  const std::size_t count = Count(bundle);
  for (std::size_t i = 0; i < count; ++i) Load(bundle, i);
}

void PersistedEntry::Write(const std::string& key, const EntryValue& value) const {
  using Secure = SecurityPlayerPrefs;
  switch (type_) {
    case EntryType::Int:
      Secure::SetInt(key, static_cast<int>(Whole(value)));
      break;
    case EntryType::Long:
      Secure::SetLong(key, Whole(value));
      break;
    case EntryType::Float:
      Secure::SetFloat(key, std::get<float>(value));
      break;
    case EntryType::Bool:
      Secure::SetBool(key, std::get<bool>(value));
      break;
    case EntryType::IntFlag:
      Secure::SetInt(key, std::get<bool>(value) ? 1 : 0);
      break;
    case EntryType::InvertedIntFlag:
      Secure::SetInt(key, std::get<bool>(value) ? 0 : 1);
      break;
    case EntryType::Text:
      // Text is the one form that looks at store_; numbers and flags go to the secure store
      // whatever it says, and EndTime goes to the plain one.
      if (store_ == EntryStore::Plain) {
        eng::PlayerPrefs::SetString(key, AsText(value));
      } else {
        Secure::SetString(key, AsText(value));
      }
      break;
    case EntryType::EndTime:
      eng::PlayerPrefs::SetString(key, PrefsTextForm::Int(std::get<DateTime>(value).ToBinary()));
      break;
  }
}

EntryValue PersistedEntry::ReadStored(const std::string& key, const EntryValue& fallback) const {
  using Secure = SecurityPlayerPrefs;
  switch (type_) {
    case EntryType::Int:
      return static_cast<std::int64_t>(Secure::GetInt(key, static_cast<int>(Whole(fallback))));
    case EntryType::Long:
      return Secure::GetLong(key, Whole(fallback));
    case EntryType::Float:
      return Secure::GetFloat(key, std::get<float>(fallback));
    case EntryType::Bool:
      return Secure::GetBool(key, std::get<bool>(fallback));
    case EntryType::IntFlag:
    case EntryType::InvertedIntFlag:
      return static_cast<std::int64_t>(Secure::GetInt(key, static_cast<int>(Whole(fallback))));
    case EntryType::Text:
      return store_ == EntryStore::Plain ? eng::PlayerPrefs::GetString(key, AsText(fallback))
                                         : Secure::GetString(key, AsText(fallback));
    case EntryType::EndTime:
      break;
  }
  return ReadEndTime(key, fallback);
}

EntryValue PersistedEntry::ReadEndTime(const std::string& key, const EntryValue& fallback) const {
  // A missing entry reads as "0", which the zero test turns into the fallback without a warning.
  // Text that does not parse, or a number that FromBinary rejects, also gives the fallback, but is
  // logged.
  const std::string text = eng::PlayerPrefs::GetString(key, "0");
  const auto code = PrefsTextForm::ParseLong(text);
  if (code && *code == 0) return fallback;
  const auto date = code ? DateTime::FromBinary(*code) : std::nullopt;
  if (!date) {
    eng::Log::Warning(eng::LogCategory::System,
                      "End-time entry '" + key + "' holds no date code; the default end time is used");
    return fallback;
  }
  return *date;
}
