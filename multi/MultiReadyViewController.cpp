/*
 * Runs the lobby page from the moment it is shown until it is hidden. Show fetches the view
 * models, clears the buffs and raises isEndShow, without which Update does nothing. Update then
 * polls for the sign-in state, a finished leaderboard request, touches and the waiting count. The
 * leaderboard callback only stores its numbers and sets mMyInfoLoad, leaving the drawing to the
 * next Update. The button handlers use the view models without checking them, so Show has to come
 * first.
 */
#include "multi/MultiReadyViewController.h"

#include <string>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/Input.h"
#include "engine/device/Device.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "lobby/BaseUIViewController.h"
#include "model/NumberText.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"
#include "multi/MultiLeaderboard.h"
#include "multi/MultiPages.h"
#include "multi/ZRMultiPlay.h"
#include "multi/room/RoomService.h"
#include "platform/ZRPlatform.h"

using BaseFrame::BF_App;
using BaseFrame::BF_PopupManager;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

namespace {

std::string PopupText(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextPopup(key); }

// An empty reference is skipped, so callers need not test for a widget the layout did not set.
void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* go = object.get()) go->SetActive(shown);
}

// Gives null both for a missing button and for a child that is not found.
eng::GameObject* Child(const eng::Ref<eng::Button>& button, const char* name) {
  eng::Transform* t = button ? button->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

}  // namespace

void MultiReadyViewController::Awake() { ViewController::Awake(); }

// Tiers fall into the bands 1, 2-4, 5-7, 8-10 and 11 upwards, so tier 6 gets the third colour.
// Nothing is rejected: 0 or less takes the first band and anything above 13 the last.
eng::Color MultiReadyViewController::BadgeColor(int tier) {
  const auto rgb = [](int r, int g, int b) { return eng::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
  if (tier <= 1) return rgb(234, 75, 75);
  if (tier <= 4) return rgb(98, 188, 210);
  if (tier <= 7) return rgb(239, 157, 69);
  if (tier <= 10) return rgb(154, 154, 154);
  return rgb(186, 148, 122);
}

bool MultiReadyViewController::SignedIn() const { return ZRPlatform::Instance().Authenticated(); }

bool MultiReadyViewController::PopupOpen() const { return BF_PopupManager::ActivePopup(); }

void MultiReadyViewController::Show() {
  ViewController::Show();
  m_flagADPopup = false;
  MultiPages::Register(this);
  eng::DiContainer& ioc = BF_App::Ioc();
  // The empty deleter keeps the container from destroying this page, which it does not own. If
  // another exit handler is already registered, it is left in place.
  if (!ioc.IsRegistered<IMultiRoomExit>()) ioc.RegisterInstance(std::shared_ptr<IMultiRoomExit>(this, [](IMultiRoomExit*) {}));
  if (!baseVC) baseVC = MultiPages::Get<BaseUIViewController>();
  if (!fightingVm) fightingVm = ioc.GetInstance<FightingMultiViewModel>();
  if (!playerVm) playerVm = ioc.GetInstance<PlayerViewModel>();
  for (int tier = 1; tier <= kBadgeTiers; ++tier) MyBadgeColor[static_cast<std::size_t>(tier - 1)] = BadgeColor(tier);
  SetShown(m_pBadgePopup, false);
  MultiGroupBundle& multi = playerVm->PlayerBundle->MultiGroup;
  // Both buffs start switched off at each Show, so a choice made on an earlier visit does not
  // carry over into the cost.
  multi.m_flagMultiBuff1 = false;
  multi.m_flagMultiBuff2 = false;
  DrawBuffChecks();
  SetShown(m_StartLodingBar, false);
  // When signed out this step is skipped, and Update makes up for it once the sign-in succeeds.
  if (SignedIn()) MultiReadyInit();
  if (eng::Text* coins = m_pUILabelRPCoin.get()) coins->text = NumberText::N0(playerVm->GetMCoin());
  // The flag is cleared as it is used, so the notice opens once for each time it is set.
  if (DataManager::googlePlayUpdatePopupOpen) {
    DataManager::googlePlayUpdatePopupOpen = false;
    BF_PopupManager::OpenNoticePopup(PopupText("Popup_95"));
  }
  isEndShow = true;
}

void MultiReadyViewController::Hide() {
  isEndShow = false;
  Unregister();
  ViewController::Hide();
}

void MultiReadyViewController::OnDestroy() { Unregister(); }

// Runs from both Hide and OnDestroy. The identity check makes sure that this page removes only its
// own registration and not one held by another handler.
void MultiReadyViewController::Unregister() {
  MultiPages::Unregister(this);
  eng::DiContainer& ioc = BF_App::Ioc();
  if (ioc.IsRegistered<IMultiRoomExit>() && ioc.GetInstance<IMultiRoomExit>().get() == this) ioc.Unregister<IMultiRoomExit>();
}

// The answer may arrive after the page or the model has gone, so the callback holds neither alive
// and tests each one before use. isMultiInit is set when the request is sent, not when it is
// answered; otherwise Update would send a new one every frame.
void MultiReadyViewController::MultiReadyInit() {
  ZRMultiPlay::Instance().Init();
  eng::Ref<MultiReadyViewController> self(this);
  std::weak_ptr<PlayerViewModel> player = playerVm;
  MultiLeaderboard::LoadPlayerCentred([self, player](int rank, std::int64_t score) {
    if (auto model = player.lock()) {
      model->PlayerBundle->MultiGroup.m_MultiLeaderboardRank = rank;
      model->PlayerBundle->MultiGroup.m_MultiLeaderboardRankPoint = score;
    }
    if (self) self->mMyInfoLoad = true;
  });
  isMultiInit = true;
}

void MultiReadyViewController::Update() {
  if (!isEndShow) return;
  const bool touched = eng::Input::GetMouseButtonDown(0);
  if (!SignedIn() && !m_flagADPopup) {
    // Cleared so that a later sign-in loads the leaderboard data afresh.
    isMultiInit = false;
    m_flagADPopup = true;
    BF_PopupManager::OpenNoticePopup(PopupText("Popup_40"));
  }
  if (SignedIn() && !isMultiInit) MultiReadyInit();
  if (m_flagADPopup && touched) {
    ZRPlatform::Instance().Login();
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
  }
  if (mMyInfoLoad) {
    mMyInfoLoad = false;
    SetMyInfo();
    DrawBuffChecks();
  }
  if (m_pBadgePopup && m_pBadgePopup->activeSelf() && touched) SetShown(m_pBadgePopup, false);
  DrawWaiting();
}

// Publishes the loaded rank and score. The score is clamped before the cast, so a negative one
// becomes 0 and one above UINT32_MAX stays at that limit instead of wrapping.
void MultiReadyViewController::SetMyInfo() {
  MultiGroupBundle& multi = playerVm->PlayerBundle->MultiGroup;
  // The lobby takes the leaderboard's score as the player's ranking points.
  playerVm->PlayerBundle->PlayerInfoGroup.m_dwMultiRankingPoint =
      static_cast<std::uint32_t>(std::clamp<std::int64_t>(multi.m_MultiLeaderboardRankPoint, 0, UINT32_MAX));
  if (eng::Text* rp = m_pUILabelRP.get()) rp->text = NumberText::N0(playerVm->GetMultiRankingPoint()) + " RP";
  playerVm->SaveMultiRankingPoint();
  // The previously saved badge has to be read before SaveMultiMyBadge at the end overwrites it, or
  // a change could not be noticed.
  const int stored = playerVm->LoadMultiMyBadge();
  multi.m_MultiMyBadge = playerVm->GetRankBadge(multi.m_MultiLeaderboardRank);
  std::string range;
  const std::string title = playerVm->ShowRankBadge(multi.m_MultiMyBadge, m_pUISpriteRankBadge.get(), m_pUILabelBadgeGrade.get(), range);
  if (eng::Text* badge = m_pUILabelBadge.get()) {
    badge->text = title;
    // Clamping to 1..13 before subtracting 1 keeps the index within the array: badge 0 uses entry
    // 0 and badge 13 entry 12.
    badge->color = MyBadgeColor[static_cast<std::size_t>(std::clamp(multi.m_MultiMyBadge, 1, kBadgeTiers) - 1)];
  }
  if (eng::Text* rank = m_pUILabelRank.get()) rank->text = range;
  // Any difference opens the popup, whether the badge went up or down.
  if (multi.m_MultiMyBadge != stored) {
    std::string unused;
    playerVm->ShowRankBadge(multi.m_MultiMyBadge, m_pUISpritePopupItemImg.get(), m_pUILabelPopupBadgeGrade.get(), unused);
    SetShown(m_pBadgePopup, true);
  }
  playerVm->SaveMultiMyBadge();
}

void MultiReadyViewController::DrawBuffChecks() {
  if (!playerVm) return;
  const MultiGroupBundle& multi = playerVm->PlayerBundle->MultiGroup;
  if (eng::GameObject* check = Child(m_pAtkBuffButton, "MultiReady_Buff_Atk_Check_Frame")) check->SetActive(multi.m_flagMultiBuff1);
  if (eng::GameObject* check = Child(m_pStkBuffButton, "MultiReady_Buff_Stk_Check_Frame")) check->SetActive(multi.m_flagMultiBuff2);
}

void MultiReadyViewController::DrawWaiting() {
  eng::Text* label = m_pUILabelWaiting.get();
  if (!label || !m_StartLodingBar || !m_StartLodingBar->activeSelf()) return;
  // At least 1 is shown even while the room lists nobody, and the min below stops the count from
  // passing the size of a full room.
  const auto connected = std::max<std::size_t>(1, RoomService::Get().GetConnectedParticipants().size());
  const int players = ZRMultiPlay::MaxOpponents + 1;
  label->text = std::to_string(std::min<std::size_t>(connected, players)) + " / " + std::to_string(players);
}

// Only flips and saves the choice. No coins are taken here; the cost is worked out when the match
// is started.
void MultiReadyViewController::OnBuffAtkBtn() {
  MultiGroupBundle& multi = playerVm->PlayerBundle->MultiGroup;
  multi.m_flagMultiBuff1 = !multi.m_flagMultiBuff1;
  playerVm->SaveMultiBuff();
  DrawBuffChecks();
}

void MultiReadyViewController::OnBuffStkBtn() {
  MultiGroupBundle& multi = playerVm->PlayerBundle->MultiGroup;
  multi.m_flagMultiBuff2 = !multi.m_flagMultiBuff2;
  playerVm->SaveMultiBuff();
  DrawBuffChecks();
}

void MultiReadyViewController::OnShopBtn() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count);
  BaseFrame::FlowNavigationHelper::PushPage(BaseFrame::ePageUi::Shop_Ui);
}

void MultiReadyViewController::OnHelpBtn() { BF_PopupManager::OpenNoticePopup(PopupText("Popup_42")); }

void MultiReadyViewController::OnMultiPlayRankBtn() { ZRPlatform::Instance().ShowMultiLeaderboard(); }

void MultiReadyViewController::InGame() { ZRMultiPlay::CreateWithInvitationScreen(); }

void MultiReadyViewController::JoinGame() { ZRMultiPlay::AcceptFromInbox(); }

// The checks run in order: connection, coins, sign-in. The first that fails ends the attempt, so
// the waiting panel appears only when all three pass. With both buffs on the cost is 600, and 599
// coins open the no-money popup. The cost is left in NeedMoney and nothing is deducted here.
void MultiReadyViewController::OnMultiStartBtn() {
  if (!eng::Device::Reachability().IsReachable() || !RoomService::Get().IsReachable()) {
    BF_PopupManager::OpenNoticePopup(PopupText("Popup_9"));
    return;
  }
  const MultiGroupBundle& multi = playerVm->PlayerBundle->MultiGroup;
  fightingVm->NeedMoney = BuffCost(multi.m_flagMultiBuff1, multi.m_flagMultiBuff2);
  if (fightingVm->NeedMoney > 0 && playerVm->GetCoin() < fightingVm->NeedMoney) {
    BF_PopupManager::OpenNoMoneyPopup();
    return;
  }
  if (!SignedIn()) {
    ZRPlatform::Instance().Login();
    return;
  }
  SetShown(m_StartLodingBar, true);
  // Draws the count at once, so that the panel does not show an old one until the next Update.
  DrawWaiting();
  ZRPlatform::Instance().FBAppEvent_InContents("MultiPlay_Start");
  // CreateQuickGame leaves a room still held (a waiting room shown, an earlier match) first.
  ZRMultiPlay::CreateQuickGame();
}

void MultiReadyViewController::OnMultiRoomExit() { SetShown(m_StartLodingBar, false); }

// Coming back from the background hides the waiting panel but does not leave the room here.
void MultiReadyViewController::OnApplicationPause(bool pause) {
  if (!pause && m_StartLodingBar && m_StartLodingBar->activeSelf()) SetShown(m_StartLodingBar, false);
}

// The back key deals with one layer at a time: an open popup blocks it, a visible badge popup is
// closed, and a running match ignores it. Only then is the page popped.
void MultiReadyViewController::OnBackKey() {
  if (PopupOpen()) return;
  if (m_pBadgePopup && m_pBadgePopup->activeSelf()) {
    SetShown(m_pBadgePopup, false);
    return;
  }
  // GetNullCheck is asked first, so Instance() is reached only when it returns false.
  if (!ZRMultiPlay::GetNullCheck() && ZRMultiPlay::Instance().IsGameStart) return;
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  BaseFrame::FlowNavigationHelper::Pop(this);
  ViewController::OnBackKey();
  if (BaseUIViewController* bar = baseVC.get()) bar->MenuOpenCheck();
}
