#pragma once
#include <functional>
#include <memory>

#include "data/tables/tbl_quest.h"
#include "data/tables/tbl_questReward.h"
#include "frame/util/Singleton.h"

class FightingViewModel;
class PlayerViewModel;
struct QuestGroupBundle;

// The quest chain: one current quest, counted by game events, paid when the quest popup closes,
// then the row's next quest becomes current. No daily reset.
class QuestManager : public BaseFrame::Singleton<QuestManager> {
 public:
  // Takes the player model, the fight model and the player's quest record from the app container.
  void Init();
  void Init(std::shared_ptr<PlayerViewModel> playerVm, std::shared_ptr<FightingViewModel> fightingVm);

  // One event of kind _type; _num is the landed fish's rarity for kind 0, else 0.
  void QuestCountUp(int _type, int _num);
  // The fight model refreshes the lobby's quest label.
  void SetQuestLabel();
  // Pays a finished quest whose popup is open and moves on along the chain.
  void QuestReward();

  int QuestID() const;
  void QuestID(int value);
  int QuestCurrentCount() const;
  void QuestCurrentCount(int value);  // written only when it differs
  bool FinishQuest() const;
  void FinishQuest(bool value);
  bool QuestNewCheck() const;
  void QuestNewCheck(bool value);
  int QuestMaxCount() const;

  tbl_quest m_pQuestTemplate;              // the current quest's row, refreshed at count-up and payout
  tbl_questReward m_pQuestReward;          // never filled
  std::shared_ptr<PlayerViewModel> _playerVm;
  std::shared_ptr<FightingViewModel> _fightingVm;
  QuestGroupBundle* _questGB = nullptr;    // lives in the player model's bundle
  // The ad front's full-screen ad; the app wires it when that service exists (none: no ad).
  std::function<void()> showFullScreenAd;

 private:
  bool Counts(int _type, int _num) const;
  void RefreshTemplate();
  void SaveProgress() const;
  void PayReward();
  void MoveToNextQuest();
  void OpenLevelUpGuide();
  void ShowFullScreenAd() const;
};
