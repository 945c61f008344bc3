/*
 * Counts game events towards the player's current quest and pays it out once it is finished.
 * QuestCountUp raises the counter until the row's required count is met and sets the finish flag;
 * QuestReward later acts on that flag, pays, and puts the next quest's id into the same record.
 * The record lives in the player's bundle and is reached through a pointer that Init sets, so Init
 * comes before any counting or payout. The quest row is a cached copy, which is why both paths
 * reload it by id before using it.
 */
#include "model/QuestManager.h"

#include <utility>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "fishing/FightingViewModel.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "model/PlayerModelHooks.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_App;

namespace {

// Fish filters of a landing quest.
constexpr int kAnyFish = 0;
constexpr int kSpecialFish = 6;
constexpr int kRareFish = 345;  // rarity 3, 4 or 5

constexpr int kLandingQuest = 0;
constexpr int kExpPerLevel = 50;

// Reward kinds of a quest row.
enum RewardType { kCoin = 0, kMCoin, kFishFood, kNeedle, kXpCapsule, kCoinCapsule, kStrikeTimeCapsule };

// The guide popup's close action and text of the level-up reward that follows a quest payout.
constexpr std::uint16_t kLevelUpGuidePhase = 12;
constexpr std::uint16_t kLevelUpGuideText = 17;
constexpr std::uint16_t kLevelUpGuideNextPhase = 13;

}  // namespace

void QuestManager::Init() {
  Init(BF_App::Ioc().GetInstance<PlayerViewModel>(), BF_App::Ioc().GetInstance<FightingViewModel>());
}

void QuestManager::Init(std::shared_ptr<PlayerViewModel> playerVm, std::shared_ptr<FightingViewModel> fightingVm) {
  _playerVm = std::move(playerVm);
  _fightingVm = std::move(fightingVm);
  // _playerVm must not be null here, while a missing fight model is tolerated. The pointer is
  // borrowed from the player model, which the shared pointer keeps alive. The other methods test
  // only _questGB and then use _playerVm freely, so the two have to be set together.
  _questGB = &_playerVm->QuestGroupBundle();
}

// ---- count-up ----

void QuestManager::QuestCountUp(int _type, int _num) {
  if (!_questGB) return;  // before the title has handed over: nothing to count on yet
  RefreshTemplate();
  // _num only filters; a matching event adds exactly one. The counter stops at the requirement:
  // with 3 required, the step from 2 to 3 sets the finish flag and a fourth event changes nothing.
  if (Counts(_type, _num) && _questGB->m_QuestCount < m_pQuestTemplate.nRequired_Counts) {
    ++_questGB->m_QuestCount;
    if (_questGB->m_QuestCount == m_pQuestTemplate.nRequired_Counts) _questGB->m_finishQuest = true;
  }
  if (BaseFrame::FlowNavigationHelper::IsForegroundUi(BaseFrame::FlowNavigation::kInGameUi)) SetQuestLabel();
  SaveProgress();
}

// Kinds other than landing match on the type alone. For landings the row's filter decides: 345
// takes a _num of 4 but not 2, while a filter of 2 takes only 2.
bool QuestManager::Counts(int _type, int _num) const {
  if (_type != m_pQuestTemplate.type) return false;
  if (_type != kLandingQuest) return true;
  switch (m_pQuestTemplate.rairity) {
    case kAnyFish: return true;
    // The special-fish filter ignores _num and asks the player model's flag, so that flag must
    // still describe the landed fish when the event arrives.
    case kSpecialFish: return _playerVm->GetFlagSpecialFish();
    case kRareFish: return _num >= 3 && _num <= 5;
    default: return _num == m_pQuestTemplate.rairity;
  }
}

void QuestManager::SetQuestLabel() {
  if (_fightingVm) _fightingVm->SetQuestLabel();
}

// ---- payout ----

void QuestManager::QuestReward() {
  if (!_questGB || !_fightingVm) return;
  if (_questGB->m_finishQuest && _fightingVm->questpopup) {
    RefreshTemplate();
    // Level 7 gives 350 experience. The level is widened before the multiplication, so the product
    // is formed in 64 bits.
    _playerVm->AddExp(static_cast<std::int64_t>(_playerVm->GetLevel()) * kExpPerLevel, false);
    PayReward();
    // Changes the id in the record but not the cached row, which stays that of the paid quest
    // until the next RefreshTemplate.
    MoveToNextQuest();
    ShowFullScreenAd();
    SetQuestLabel();
    if (_playerVm->PlayerBundle->GameSystemGroup.m_flagLevelUp) OpenLevelUpGuide();
  }
  _fightingVm->questpopup = false;
  // Read after the payout because OpenLevelUpGuide may just have set phase 12. The banner ad is
  // then held back with its flag still set, so a later call outside phases 12 and 13 shows it.
  const std::uint16_t phase = _fightingVm->m_wTutorialPhase;
  if (_fightingVm->m_flagOnFullBanner && phase != kLevelUpGuidePhase && phase != kLevelUpGuideNextPhase) {
    ShowFullScreenAd();
    _fightingVm->m_flagOnFullBanner = false;
  }
}

void QuestManager::PayReward() {
  const int amount = m_pQuestTemplate.nReward_Amount_1;
  PlayerViewModel& player = *_playerVm;
  switch (m_pQuestTemplate.nReward_Type) {
    case kCoin:
      player.AddCoin(amount);
      player.SaveCoin();
      break;
    case kMCoin:
      player.AddMCoin(amount);
      player.SaveMCoin();
      break;
    case kFishFood: {
      const PlayerModelHooks& hooks = player.Hooks();
      // Either hook may be unset and is then skipped.
      if (hooks.addFishFood) hooks.addFishFood(amount);
      if (hooks.saveAquarium) hooks.saveAquarium();
      break;
    }
    case kNeedle: player.AddNeedle(amount); break;
    case kXpCapsule:
      player.AddCapsuleItemXP(static_cast<std::uint32_t>(amount));
      player.SaveCapsuleItemXP();
      break;
    case kCoinCapsule:
      player.AddCapsuleItemCoin(static_cast<std::uint32_t>(amount));
      player.SaveCapsuleItemCoin();
      break;
    case kStrikeTimeCapsule:
      player.AddCapsuleItemSTime(static_cast<std::uint32_t>(amount));
      player.SaveCapsuleItemSTime();
      break;
    // An unknown kind pays nothing, yet QuestReward still moves on to the next quest.
    default: break;
  }
}

void QuestManager::MoveToNextQuest() {
  _questGB->m_QuestID = static_cast<std::uint16_t>(m_pQuestTemplate.nOpen_Quest_Index);
  _questGB->m_finishQuest = false;
  _questGB->m_QuestNewCheck = true;
  _questGB->m_QuestCount = 0;
  // The new-quest mark needs its own save, because SaveProgress does not cover it.
  _playerVm->SaveQuestNewCheck();
  SaveProgress();
}

void QuestManager::OpenLevelUpGuide() {
  _fightingVm->m_wTutorialPhase = kLevelUpGuidePhase;
  BaseFrame::BF_PopupManager::OnTutorial(true, kLevelUpGuideText);
  // Cleared so that one level-up opens the guide once.
  _playerVm->PlayerBundle->GameSystemGroup.m_flagLevelUp = false;
}

void QuestManager::ShowFullScreenAd() const {
  // Calling an empty std::function would throw, so an unwired ad is skipped.
  if (showFullScreenAd) showFullScreenAd();
}

// ---- state ----

void QuestManager::RefreshTemplate() { m_pQuestTemplate = _playerVm->Tables().GetTblQuest(_questGB->m_QuestID); }

void QuestManager::SaveProgress() const {
  _playerVm->SaveQuest();
  _playerVm->SaveFinishQuest();
  _playerVm->SaveQuestCount();
}

// Before Init there is no quest record: reads give the empty quest, writes do nothing.
int QuestManager::QuestID() const { return _questGB ? _questGB->m_QuestID : 0; }

// Changes the record in memory without saving, and leaves count and finish flag alone. The id
// keeps its low 16 bits.
void QuestManager::QuestID(int value) {
  if (_questGB) _questGB->m_QuestID = static_cast<std::uint16_t>(value);
}

int QuestManager::QuestCurrentCount() const { return _questGB ? _questGB->m_QuestCount : 0; }

void QuestManager::QuestCurrentCount(int value) {
  // Narrowed before the comparison, so the stored and the new count are compared in the same
  // range.
  const auto count = static_cast<std::uint16_t>(value);
  if (_questGB && _questGB->m_QuestCount != count) _questGB->m_QuestCount = count;
}

bool QuestManager::FinishQuest() const { return _questGB && _questGB->m_finishQuest; }

void QuestManager::FinishQuest(bool value) {
  if (_questGB) _questGB->m_finishQuest = value;
}

bool QuestManager::QuestNewCheck() const { return _questGB && _questGB->m_QuestNewCheck; }

void QuestManager::QuestNewCheck(bool value) {
  if (_questGB) _questGB->m_QuestNewCheck = value;
}

int QuestManager::QuestMaxCount() const {
  // Looks the row up by the current id, since the cached row can still be the previous quest's
  // after a payout.
  return _questGB ? _playerVm->Tables().GetTblQuest(_questGB->m_QuestID).nRequired_Counts : 0;
}
