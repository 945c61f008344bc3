#pragma once
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"
#include "multi/IMultiRoomExit.h"

class BaseUIViewController;
class FightingMultiViewModel;
class PlayerViewModel;

// The multiplayer lobby page "MultiReady_Ui" of the game scene: asks for a games-service sign-in,
// shows the player's leaderboard badge, ranking points and premium coins, sells the two match
// buffs and starts a quick match, with a waiting panel until the room connects.
class MultiReadyViewController : public BaseFrame::ViewController, public IMultiRoomExit {
 public:
  static constexpr const char* kTemplateName = "MultiReady_Ui";
  static constexpr int kBuffPrice = 300;
  static constexpr int kBadgeTiers = 13;

  void Show() override;
  void Hide() override;
  void OnBackKey() override;

  void OnMultiStartBtn();
  void OnBuffAtkBtn();
  void OnBuffStkBtn();
  void OnShopBtn();
  void OnHelpBtn();
  void OnMultiPlayRankBtn();
  void InGame();
  void JoinGame();
  void OnMultiRoomExit() override;
  void OnApplicationPause(bool pause) override;

  // The colour of a badge tier 1..13.
  static eng::Color BadgeColor(int tier);
  // The coins the switched-on buffs cost.
  static int BuffCost(bool buff1, bool buff2) { return (buff1 ? kBuffPrice : 0) + (buff2 ? kBuffPrice : 0); }

  bool isEndShow = false;
  bool isMultiInit = false;
  bool mMyInfoLoad = false;
  bool m_flagADPopup = false;
  std::array<eng::Color, kBadgeTiers> MyBadgeColor{};
  eng::Ref<eng::Text> m_pUILabelRP;
  eng::Ref<eng::Text> m_pUILabelRPCoin;
  eng::Ref<eng::Image> m_pUISpriteRankBadge;
  eng::Ref<eng::Text> m_pUILabelBadge;
  eng::Ref<eng::Text> m_pUILabelBadgeGrade;
  eng::Ref<eng::Text> m_pUILabelRank;
  eng::Ref<eng::GameObject> m_pBadgePopup;
  eng::Ref<eng::Image> m_pUISpritePopupItemImg;
  eng::Ref<eng::Text> m_pUILabelPopupBadgeGrade;
  eng::Ref<eng::Button> m_pAtkBuffButton;
  eng::Ref<eng::Button> m_pStkBuffButton;
  eng::Ref<eng::GameObject> m_StartLodingBar;
  eng::Ref<eng::Text> m_pUILabelWaiting;    // the waiting panel's player count

  eng::Ref<BaseUIViewController> baseVC;
  std::shared_ptr<FightingMultiViewModel> fightingVm;
  std::shared_ptr<PlayerViewModel> playerVm;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void MultiReadyInit();
  void SetMyInfo();
  void DrawBuffChecks();
  void DrawWaiting();
  void Unregister();
  bool SignedIn() const;
  bool PopupOpen() const;
};
