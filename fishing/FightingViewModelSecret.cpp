// Secret mode: the drop of a secret catch, the treasure book and the opening of the mode.
#include <optional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/services/Random.h"
#include "fishing/FightingViewModel.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "lobby/PopupUiViewController.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "model/TreasureChapter.h"
#include "model/UnbiasedDateTime.h"

using BaseFrame::BF_Localization;
using BaseFrame::BF_PopupManager;

namespace {

constexpr int kTreasureCount = 48;
constexpr std::uint16_t kTreasureMaxCount = 5;
constexpr int kFullTreasureCoins = 1000;
constexpr int kRewardCoins = 1;   // secret reward types
constexpr int kRewardMCoins = 2;

constexpr int kSecretOpenLevel = 10;
constexpr int kSecretOpenCatches = 3;
constexpr double kSecretModeSeconds = 600;

constexpr int kQuestSecretOpened = 6;
constexpr int kQuestTreasureFound = 7;

// Uniform whole number from a to b, both ends included.
int DrawInclusive(int a, int b) { return eng::Random::Range(a, b + 1); }

std::string PopupText(const std::string& key) { return BF_Localization::Instance().GetTextPopup(key); }

// The common popup in its base reward mode.
void ShowRewardPopup(const std::string& message, bool flagMoney, int amount, bool isMCoin, bool isTreasure) {
  if (PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup())
    popup->uiBasePopup(message, flagMoney, amount, false, isMCoin, false, false, false, false, isTreasure);
}

}  // namespace

void FightingViewModel::GetTreasure() {
  PlayerViewModel& player = Player();
  const int id = DrawInclusive(0, kTreasureCount - 1);
  if (player.GetTreasureCount(id) < kTreasureMaxCount) {
    player.AddTreasureCount(id, 1);
    ShowRewardPopup(PopupText("Popup_50"), false, id + 1, false, true);
  } else {
    ShowRewardPopup(PopupText("Popup_52"), true, kFullTreasureCoins, false, false);
    player.AddCoin(kFullTreasureCoins);
    player.SaveCoin();
  }
  QuestManager::Instance().QuestCountUp(kQuestTreasureFound, 0);
  player.SaveTreasureBookCount(id);
  SetTreasureBuff(static_cast<std::uint16_t>(id));
  SetQuestLabel();
  if (player.GetTreasureCount(id) == 1) {
    std::optional<std::vector<bool>>& firstGets = Bundle().TreasureBookGroup.m_wTreasureFirstGet;
    if (firstGets && static_cast<std::size_t>(id) < firstGets->size()) (*firstGets)[id] = true;
    player.SaveTreasureFirstGet(id);
  }
  player.TreasureNew();
}

// The treasure book's own rule, so a treasure found here never sets a level the book disagrees with.
void FightingViewModel::SetTreasureBuff(std::uint16_t wTID) {
  TreasureChapter::Evaluate(Player(), TreasureChapter::Of(wTID));
}

// A plain reward: coins of the catch or a few M-coins, times a multiple; the secret reward popup
// offers value times multiple and pays it.
void FightingViewModel::GetNormalItem() {
  const int kind = DrawInclusive(0, 4);
  const bool coins = kind <= 2;
  const int value = coins ? m_nFishMoney : eng::Random::Range(5, 8);
  const int multiple = eng::Random::Range(1, 4);
  DataManager::g_SecretRewardCoin = value * multiple;
  // The reward panel pays it, or twice after its video.
  if (PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup())
    popup->SecretRewardPopup(coins ? kRewardCoins : kRewardMCoins, value, multiple);
}

bool FightingViewModel::OpenSecretCheck() {
  PlayerViewModel& player = Player();
  if (player.GetLevel() < kSecretOpenLevel || player.GetFlagOpenSecret() ||
      player.GetSecretopenCount() < kSecretOpenCatches) {
    return false;
  }
  player.SubSecretOpenCount(player.GetSecretopenCount());
  player.SaveSecretOpenCount();
  player.SetRewardClickNum(0);
  player.SetFlagOpenSecret(true);
  player.SetSecretOpenEndTimestamp(UnbiasedDateTime::Now().AddSeconds(kSecretModeSeconds));
  player.SaveSecretOpenEndTimestamp();
  BF_PopupManager::OpenSecretPopup();
  QuestManager::Instance().QuestCountUp(kQuestSecretOpened, 0);
  SetQuestLabel();
  player.SaveRewardClickNum();
  return true;
}
