/*
 * Connects the five reactive values to the player group of the bundle, so a value set through them
 * also reaches its stored field; a write to the field alone does not travel back. The constructor
 * starts each value from its field and only then subscribes the mirrors, ahead of any outside
 * subscriber. A level change also sets attack and strength from the level's table row. The
 * timestamp pair keeps dates as text in PlayerPrefs and turns unreadable ones into the caller's
 * default.
 */
#include "model/PlayerModelCore.h"

#include <charconv>
#include <stdexcept>

#include "data/tables/BF_Table.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "model/PlayerModelHooks.h"
#include "model/UnbiasedDateTime.h"

namespace {

PlayerBundleV1& Checked(const std::shared_ptr<PlayerBundleV1>& bundle) {
  if (!bundle) throw std::invalid_argument("PlayerViewModel needs a player bundle; none was given");
  return *bundle;
}

}  // namespace

// PlayerBundle is initialised first, and Checked stops a null bundle before the later initialisers
// dereference it. They read the member because the parameter has been moved from.
PlayerModelCore::PlayerModelCore(std::shared_ptr<PlayerBundleV1> bundle, const BF_Table& tables)
    : PlayerBundle(std::move(bundle)),
      Exp(Checked(PlayerBundle).PlayerGroup.m_exp),
      Level(PlayerBundle->PlayerGroup.m_level),
      Needle(PlayerBundle->PlayerGroup.m_niddle),
      Coin(PlayerBundle->PlayerGroup.m_coin),
      MCoin(PlayerBundle->PlayerGroup.m_mcoin),
      _playerGroup(PlayerBundle->PlayerGroup),
      tables_(tables) {
  Mirror();
}

// Each value copies itself into the player group first, so the group always agrees with it.
void PlayerModelCore::Mirror() {
  levelMirror_ = Level.Subscribe([this](int value) { _playerGroup.m_level = value; });
  expMirror_ = Exp.Subscribe([this](std::int64_t value) { _playerGroup.m_exp = value; });
  needleMirror_ = Needle.Subscribe([this](int value) { _playerGroup.m_niddle = value; });
  coinMirror_ = Coin.Subscribe([this](int value) { _playerGroup.m_coin = value; });
  mcoinMirror_ = MCoin.Subscribe([this](int value) { _playerGroup.m_mcoin = value; });
  // Attack and strength belong to the level: they follow it at every change.
  levelStats_ = Level.Subscribe([this](int value) { ApplyLevelStats(value); });
}

void PlayerModelCore::ApplyLevelStats(int level) {
  const tbl_user row = tables_.GetTblUser(level);
  _playerGroup.m_attack = row.attack;
  _playerGroup.m_str = row.strength;
}

PlayerModelHooks& PlayerModelCore::Hooks() const { return PlayerModelHooks::Installed(); }

void PlayerModelCore::WriteTimestamp(const std::string& key, const DateTime& time) const {
  eng::PlayerPrefs::SetString(key, std::to_string(time.ToBinary()));
}

DateTime PlayerModelCore::ReadTimestamp(const std::string& key, const DateTime& defaultValue) const {
  const std::string text = eng::PlayerPrefs::GetString(key, "0");
  std::int64_t code = 0;
  // The whole text must be a number: empty text, 12x or a value beyond 64 bits fails here. A
  // missing key reads as 0 and takes the default below without a warning.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (error != std::errc() || end != text.data() + text.size()) {
    eng::Log::Warning(eng::LogCategory::Contents, "End time '" + key + "' is not a date code; it counts as none");
    return defaultValue;
  }
  if (code == 0) return defaultValue;
  if (auto date = DateTime::FromBinary(code)) return *date;
  eng::Log::Warning(eng::LogCategory::Contents, "End time '" + key + "' lies outside the calendar; it counts as none");
  return defaultValue;
}

double PlayerModelCore::CalculateRemainingTimeStamp(const DateTime& endTime) const {
  return UnbiasedDateTime::SecondsBetween(UnbiasedDateTime::Now(), endTime);
}
