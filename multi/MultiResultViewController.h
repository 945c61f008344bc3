#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"
#include "multi/IMultiEmoticonReceiver.h"
#include "multi/MultiRankReward.h"

class BaseUIViewController;
class FightingMultiViewModel;
class FightingViewModel;
class PlayerViewModel;
struct MultiGroupBundle;

// The match result page "MultiResult_Ui" of the game scene: the match fish, landed or not, its
// remaining health and the play time; the players ranked by damage with their rewards; the own
// rewards paid (ranking points, premium coins, experience) and reported to the leaderboard and
// achievements; the badge compared with the stored one; emoticons while the room is open.
class MultiResultViewController : public BaseFrame::ViewController, public IMultiEmoticonReceiver {
 public:
  static constexpr const char* kTemplateName = "MultiResult_Ui";
  static constexpr int kRows = 4;
  static constexpr int kResultEmoticonViewTime = 3;

  void Show() override;
  void Hide() override;
  void OnBackKey() override;
  void OnForeground(const std::string& closedEntityName) override;
  void OnBackground() override;

  void SetMultiEmoticon(const ZRPacketEmoticon& packet) override;
  void OnEmoticon01();
  void OnEmoticon02();
  void OnEmoticon03();
  void OnEmoticon04();
  void OnMultiStartBtn();
  void OnHelpBtn();
  void ViewScreenShotLogo();
  void HideScreenShotLogo();
  void ShareScreenShot() {}
  eng::Routine IPHONE_ScreenShot();

  // The health share left: (HP - all damage) / HP within 0..1.
  static float FishHealth(int hp, std::int64_t damage);
  // "P0": whole percent.
  static std::string Percent(float share);

  std::array<eng::Ref<eng::GameObject>, kRows> m_pMultiRankSlot;
  eng::Ref<eng::GameObject> m_pMulti_result_1st, m_pMulti_result_2nd, m_pMulti_result_3rd, m_pMulti_result_4th;
  eng::Ref<eng::GameObject> m_pMulti_result_3rd_off, m_pMulti_result_4th_off;
  eng::Ref<eng::GameObject> m_Fish;
  eng::Ref<eng::Text> m_FishName;
  std::array<eng::Ref<eng::GameObject>, 5> m_pStars;
  eng::Ref<eng::Image> m_pFishHpGague;
  eng::Ref<eng::Text> m_pFishHpGagueLabel;
  eng::Ref<eng::GameObject> m_pSuccessMarkImg, m_pFailMarkImg;
  eng::Ref<eng::Text> m_pPlayTimeLabel, m_pPlayTimeMlLabel;
  eng::Ref<eng::GameObject> m_pBadgePopup;
  eng::Ref<eng::Text> m_pUILabelPopupMessage;
  eng::Ref<eng::Image> m_pUISpritePopupItemImg;
  eng::Ref<eng::Text> m_pUILabelPopupBadgeGrade;
  eng::Ref<eng::GameObject> m_pScreenShotLogo;
  float m_fScreenShotTime = 0;
  bool m_flagScreenShot = false;
  float m_fEmoticonTime = 0;
  bool mMyInfoLoad = false;
  ZRPacketEmoticon TempPacketEmoticon;

  eng::Ref<BaseUIViewController> baseVC;
  std::shared_ptr<PlayerViewModel> playerVm;
  std::shared_ptr<FightingViewModel> fightingVm;       // its experience reserve
  std::shared_ptr<FightingMultiViewModel> multiVm;     // the match fish

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  MultiGroupBundle& Multi() const;
  void ShowRows();
  void PresetRewards();
  void FishSlot(int fishId);
  void ShowRank(std::size_t position, int rank);
  // The final ranks and damage of every slot, and the fish, for the log.
  void LogRanking() const;
  void SendResult();
  void SetMyInfo();
  void ShowBadgePopup(int message);
  void AddExpReserve();
  void EmoticonClock();
  void SendEmoticon(int type);
  void Unregister();
  eng::GameObject* RowChild(int rank, const char* child) const;

  bool m_isShown = false;
  bool m_wasPressed = false;
};
