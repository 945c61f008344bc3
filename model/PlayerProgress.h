/*
 * Puts level, experience, both currencies and the challenge fields behind one interface over the
 * shared PlayerModelCore. Level, experience and currency setters go through the value objects in
 * core_, while the challenge fields are written straight into the info group. Setters change
 * memory and saving is a separate step; LoadLevel, LoadExp, LoadCoin and LoadMCoin hand the stored
 * value back for the caller to set.
 */
#pragma once
#include <cstdint>
#include <string>

#include "model/PlayerModelPart.h"

// Level, experience, the two currencies with the next-rod red dots, and the challenge count.
class PlayerProgress : protected PlayerModelPart {
 public:
  explicit PlayerProgress(PlayerModelCore& core) : PlayerModelPart(core) {}

  // The experience step; true when at least one level was gained. Callers pass isLevelup false.
  bool AddExp(std::int64_t exp, bool isLevelup);
  bool AddLevel(int level);
  int GetLevelupRewardCoin() const;
  float GetExpPercent() const;
  std::string GetXpText() const;
  std::string GetLevelText() const;
  // Reads the player group, whereas SetLevel writes core_.Level, so the core has to keep the two
  // in step.
  int GetLevel() const { return Player().m_level; }
  std::int64_t GetExp() const { return Player().m_exp; }
  void SetLevel(int _level) { core_.Level.SetValue(_level); }
  void SetExp(std::int64_t _exp) { core_.Exp.SetValue(_exp); }
  void SaveLevel();
  int LoadLevel() const;
  void SaveExp();
  std::int64_t LoadExp() const;

  // Memory only: callers that keep the change call SaveCoin. No balance check.
  void AddCoin(int gain);
  void SubCoin(int loss);
  int GetCoin() const { return Player().m_coin; }
  void SetCoin(int _coin) { core_.Coin.SetValue(_coin); }
  void SaveCoin();
  int LoadCoin() const;

  void AddMCoin(int gain) { core_.MCoin.SetValue(core_.MCoin.value() + gain); }
  // Applies no floor: holding 5 and taking 8 leaves -3, so callers ask IsEnoughMCoin first.
  void SubMCoin(int loss) { core_.MCoin.SetValue(core_.MCoin.value() - loss); }
  // An exact balance is enough: 10 held against a price of 10 gives true.
  bool IsEnoughMCoin(int value) const { return core_.MCoin.value() >= value; }
  int GetMCoin() const { return Player().m_mcoin; }
  void SetMCoin(int _mcoin) { core_.MCoin.SetValue(_mcoin); }
  void SaveMCoin();
  int LoadMCoin() const;

  void SaveRodRedBean();
  void SaveShopRedBean();
  bool LoadRodRedBean();
  bool LoadShopRedBean();

  void AddChallengeCount(int add);
  // Needs sub to be no larger than the count, because the difference is stored in 16 unsigned
  // bits: 3 - 1 stores 2.
  void SubChallengeCount(int sub) { Info().m_wChallengeCount = static_cast<std::uint16_t>(Info().m_wChallengeCount - sub); }
  void SetChallengeCount(int _count) { Info().m_wChallengeCount = static_cast<std::uint16_t>(_count); }
  int GetChallengeCount() const { return Info().m_wChallengeCount; }
  void SetChallengeTime(int challengeTime) { Info().m_wChallengeTime = static_cast<std::uint16_t>(challengeTime); }
  bool GetFlagChallenge() const { return Info().m_flagChallenge; }
  void SetFlagChallenge(bool _flag) { Info().m_flagChallenge = _flag; }

 private:
  static constexpr int kMaxRodForRedBean = 1031;
  static constexpr int kChallengeCap = 5;

  std::int64_t ExpTotal(int level) const;
  void OpenLevelUpPopup() const;
  void ReportLevelReached(int level) const;
  void SetRedBeans(bool on);
  int NextRodPrice() const;
};
