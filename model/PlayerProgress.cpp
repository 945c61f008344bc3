/*
 * Turns experience into levels and keeps the coins and the two red-dot flags. AddExp climbs one
 * level per step: it fills the current level, lets AddLevel raise and save the level and call the
 * hooks, then repeats with the rest until it fits or the cap is reached. The level-up popup opens
 * once, at the end of such a chain, when the reward coins have been summed in the core. Coin
 * changes stay in memory until SaveCoin, while the flags are saved as they are set.
 */
#include "model/PlayerProgress.h"

#include <algorithm>
#include <array>

#include "data/tables/BF_Table.h"
#include "engine/services/Log.h"
#include "model/PlayerModelHooks.h"

namespace {
constexpr std::array<int, 8> kAchievementLevels = {10, 20, 30, 40, 50, 60, 70, 80};
}

std::int64_t PlayerProgress::ExpTotal(int level) const { return core_.Tables().GetTblUser(level).exp_total; }

// Experience is cumulative. At level 1 with 90 and a threshold of 100, a gain of 50 makes 140: Exp
// stops at 100, the level becomes 2, and the remaining 40 is added in the next step, giving 140
// again. A sum of exactly 100 does not raise the level.
bool PlayerProgress::AddExp(std::int64_t exp, bool isLevelup) {
  // Only a fresh gain clears the reward; the recursive steps pass true so that a chain keeps
  // adding to it.
  if (!isLevelup) core_.levelUpRewardCoin = 0;
  core_.PreviousLevel = core_.Level.value();
  if (core_.Level.value() >= PlayerModelCore::kMaxLevel) {
    core_.Level.SetValue(PlayerModelCore::kMaxLevel);
    core_.Exp.SetValue(ExpTotal(PlayerModelCore::kMaxLevel));
    SaveExp();
    core_.DifferenceLevel = core_.Level.value() - core_.PreviousLevel;
    // A chain that reached the cap still pays its level-up coins through the popup.
    if (isLevelup) OpenLevelUpPopup();
    return core_.PreviousLevel < core_.Level.value();
  }
  const std::int64_t sum = core_.Exp.value() + exp;
  const std::int64_t threshold = ExpTotal(core_.Level.value());
  if (sum <= threshold) {
    core_.Exp.SetValue(sum);
    SaveExp();
    if (isLevelup) OpenLevelUpPopup();
    return false;
  }
  core_.Exp.SetValue(threshold);
  if (AddLevel(1)) {
    // The level is already raised, so going from 1 to 2 pays the amount in row 2.
    core_.levelUpRewardCoin += GetLevelupRewardCoin();
    isLevelup = true;
  }
  AddExp(sum - threshold, isLevelup);
  return true;
}

bool PlayerProgress::AddLevel(int level) {
  bool raised = false;
  if (core_.Level.value() < PlayerModelCore::kMaxLevel) {
    core_.Level.SetValue(core_.Level.value() + level);
    raised = true;
  } else {
    core_.Level.SetValue(PlayerModelCore::kMaxLevel);
  }
  SaveLevel();
  ReportLevelReached(core_.Level.value());
  if (auto& check = core_.Hooks().levelUpPackageCheck) check();
  return raised;
}

void PlayerProgress::ReportLevelReached(int level) const {
  // The level must match exactly. AddExp raises it by one at a time, so a large gain still passes
  // through 10, 20 and so on.
  if (std::find(kAchievementLevels.begin(), kAchievementLevels.end(), level) == kAchievementLevels.end()) return;
  if (auto& report = core_.Hooks().reportLevelAchievement) report(level);
}

void PlayerProgress::OpenLevelUpPopup() const {
  if (auto& open = core_.Hooks().openLevelUpPopup) open();
}

int PlayerProgress::GetLevelupRewardCoin() const {
  return core_.Tables().GetTblUser(core_.Level.value()).nReward_Money_Amounts;
}

float PlayerProgress::GetExpPercent() const {
  const int level = core_.Level.value();
  const tbl_user row = core_.Tables().GetTblUser(level);
  const auto exp = static_cast<float>(core_.Exp.value());
  if (level == 1) return row.exp_total == 0 ? 0.0f : exp / static_cast<float>(row.exp_total);
  if (row.exp == 0) return 0.0f;  // a level without a row has no span to show
  // The result is a fraction, not a percentage: 150 experience with a previous total of 100 and a
  // row.exp of 200 gives 0.25.
  return (exp - static_cast<float>(ExpTotal(level - 1))) / static_cast<float>(row.exp);
}

std::string PlayerProgress::GetXpText() const {
  return std::to_string(core_.Exp.value()) + "/" + std::to_string(ExpTotal(Player().m_level));
}

std::string PlayerProgress::GetLevelText() const { return std::to_string(core_.Level.value()); }

void PlayerProgress::SaveLevel() { Save(ePlayerEntry::Level); }

int PlayerProgress::LoadLevel() const {
  const int current = core_.Level.value();
  const int stored = Read<int>(ePlayerEntry::Level);
  if (stored == current || (stored >= 1 && stored <= PlayerModelCore::kMaxLevel)) return stored;
  eng::Log::Warning(eng::LogCategory::Contents,
                    "Stored level " + std::to_string(stored) + " is outside 1 to 110; the level stays " +
                        std::to_string(current));
  return current;
}

void PlayerProgress::SaveExp() { Save(ePlayerEntry::Exp); }

std::int64_t PlayerProgress::LoadExp() const { return Read<std::int64_t>(ePlayerEntry::Exp); }

int PlayerProgress::NextRodPrice() const { return core_.Tables().GetTblItem(Player().m_wRod + 1).nPrice_Cost; }

void PlayerProgress::SetRedBeans(bool on) {
  Info().m_flagRodRedBean = on;
  Info().m_flagShopRedBean = on;
  SaveRodRedBean();
  SaveShopRedBean();
}

void PlayerProgress::AddCoin(int gain) {
  core_.Coin.SetValue(core_.Coin.value() + gain);
  if (core_.OnChangedGold) core_.OnChangedGold(gain);
  // The check comes before NextRodPrice, which looks up item m_wRod + 1 in the table.
  if (Player().m_wRod > kMaxRodForRedBean) return;
  // A gain only ever lights the dots; spending recomputes them.
  if (core_.Coin.value() >= NextRodPrice()) SetRedBeans(true);
}

void PlayerProgress::SubCoin(int loss) {
  core_.Coin.SetValue(core_.Coin.value() - loss);
  if (core_.OnChangedGold) core_.OnChangedGold(-loss);
  if (Player().m_wRod > kMaxRodForRedBean) return;
  // With a price of 400, spending 200 of 500 coins leaves 300 and turns both flags off.
  SetRedBeans(core_.Coin.value() >= NextRodPrice());
}

void PlayerProgress::SaveCoin() { Save(ePlayerEntry::Coin); }
int PlayerProgress::LoadCoin() const { return Read<int>(ePlayerEntry::Coin); }
void PlayerProgress::SaveMCoin() { Save(ePlayerEntry::MCoin); }
int PlayerProgress::LoadMCoin() const { return Read<int>(ePlayerEntry::MCoin); }

void PlayerProgress::SaveRodRedBean() { Save(ePlayerEntry::RodRedBean); }
void PlayerProgress::SaveShopRedBean() { Save(ePlayerEntry::ShopRedBean); }

// Unlike LoadCoin, this puts the stored value into the field before returning it.
bool PlayerProgress::LoadRodRedBean() {
  Load(ePlayerEntry::RodRedBean);
  return Info().m_flagRodRedBean;
}

bool PlayerProgress::LoadShopRedBean() {
  Load(ePlayerEntry::ShopRedBean);
  return Info().m_flagShopRedBean;
}

// The new count is kept in memory; this method does not save it.
void PlayerProgress::AddChallengeCount(int add) {
  const int count = Info().m_wChallengeCount;
  Info().m_wChallengeCount = static_cast<std::uint16_t>(count < kChallengeCap ? count + add : kChallengeCap);
}
