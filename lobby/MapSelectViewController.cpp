/*
 * Runs the map selection page: it draws each ground's state for the player and turns a tap into a
 * change of ground. Show fetches the player model and redraws the list; a tap goes through
 * MapSelect_Event, which checks the ground, stores the choice and starts a short wait. After the
 * wait AdMapSelect_Event loads the in-game scene again. Ground numbers are 1-based in the player
 * model and in the handlers, while the arrays are indexed from 0.
 */
#include "lobby/MapSelectViewController.h"

#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/services/Log.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/views/UiKit.h"
#include "lobby/BaseUIViewController.h"
#include "lobby/MenuViewController.h"
#include "model/PlayerViewModel.h"
#include "platform/ADMOB_TYPE.h"
#include "platform/AD_TYPE.h"
#include "platform/ZRADCombine.h"
#include "platform/ZRADs.h"
#include "platform/ZRPlatform.h"

using BaseFrame::BF_App;
using BaseFrame::FlowNavigationHelper;

namespace {

void SetShown(const eng::Ref<eng::GameObject>& part, bool shown) {
  if (part && part->activeSelf() != shown) part->SetActive(shown);
}

// Null when the button is missing or has no child of the marker's name; DrawMarkers skips such
// grounds.
eng::GameObject* Marker(const eng::Ref<eng::Button>& button) {
  if (!button) return nullptr;
  eng::Transform* marker = button->gameObject()->transform()->Find(MapSelectViewController::kMarkerName);
  return marker ? marker->gameObject() : nullptr;
}

eng::Routine ReloadLater(MapSelectViewController* page) {
  co_await eng::WaitForSeconds(MapSelectViewController::kReloadDelay);
  page->AdMapSelect_Event();
}

}  // namespace

float MapSelectViewController::ContentHeight(float cellHeight, float spacingY, int children, int constraintCount,
                                             float paddingTop, float paddingBottom) {
  // Adding 1 before the division rounds up for two columns: 13 children give 14 / 2 = 7 rows. With
  // cells of 196 and a spacing of 18 that is 214 * 7 = 1498, plus the padding. A constraint count
  // of 0 gives no rows instead of a division by zero.
  const int rows = constraintCount > 0 ? (children + 1) / constraintCount : 0;
  return (cellHeight + spacingY) * static_cast<float>(rows) + paddingTop + paddingBottom;
}

void MapSelectViewController::Start() {
  for (std::size_t i = 0; i < m_pUIButtonMap.size(); ++i) {
    const int map = static_cast<int>(i) + 1;
    if (m_pUIButtonMap[i]) m_pUIButtonMap[i]->onClick.AddListener([this, map] { MapSelect_Event(map); });
  }
  SizeContent();
}

void MapSelectViewController::SizeContent() {
  if (!_scrollRect || !_grid || !_scrollRect->content) return;
  eng::RectTransform* content = _scrollRect->content.get();
  content->sizeDelta.y = ContentHeight(_grid->cellSize.y, _grid->spacing.y, static_cast<int>(content->children().size()),
                                       _grid->constraintCount, _grid->padding.top, _grid->padding.bottom);
}

void MapSelectViewController::Show() {
  ViewController::Show();
  auto& ioc = BF_App::Ioc();
  // The base view is optional and is looked up only if registered, so later uses test it. The
  // player model is required: DrawList uses it without a check.
  if (!_baseVC && ioc.IsRegistered<BaseUIViewController>()) _baseVC = ioc.GetInstance<BaseUIViewController>();
  if (!_playerVM) _playerVM = ioc.GetInstance<PlayerViewModel>();
  labels.Refresh();
  DrawList();
}

void MapSelectViewController::DrawList() {
  const bool tutorialDone = _playerVM->PlayerBundle->GameSystemGroup.m_flagTutorial;
  for (std::size_t i = 0; i < m_pUIButtonMap.size(); ++i) DrawGround(i, tutorialDone);
  DrawMarkers();
  // The lobby's map mark goes at its next show.
  _playerVM->SetFlagMapNew(false);
  _playerVM->SaveMapNew();
}

// Starts from the closed state and opens the ground only if the level allows. Below the required
// level it returns early, with the button off and the lock cover left as it was. Otherwise the
// cover follows the tutorial, and the level line changes to the recommended level.
void MapSelectViewController::DrawGround(std::size_t i, bool tutorialDone) {
  const std::vector<bool>& rewards = _playerVM->GetFlagBookReward();
  // The reward list may be shorter than the list of grounds; a ground beyond its end shows no
  // mark.
  SetShown(m_pUIWildFishMark[i], i < rewards.size() && rewards[i]);
  eng::Button* button = m_pUIButtonMap[i].get();
  if (button) button->SetInteractable(false);
  eng::Text* level = m_pUILabelMapLevel[i].get();
  if (level && i <= 9) level->text = "Lv." + std::to_string(m_RequiredLevel[i]);
  if (_playerVM->GetLevel() < m_RequiredLevel[i]) return;
  if (button) button->SetInteractable(true);
  // Before the tutorial is finished only the first ground is open.
  const bool locked = !tutorialDone && i != 0;
  SetShown(m_pLock[i], locked);
  if (button && locked) button->SetInteractable(false);
  if (!level) return;
  level->text = BaseFrame::BF_Localization::Instance().GetTextCommon("Common_Title_Recomment_M") + "  Lv." +
                std::to_string(m_RecommendLevel[i]);
  level->fontSize = UiKit::OneLineFontSize(level->text, UiKit::Rect(level->gameObject())->sizeDelta.x, 24, 16);
}

void MapSelectViewController::DrawMarkers() {
  const int current = _playerVM->GetMapID();
  for (std::size_t i = 0; i < m_pUIButtonMap.size(); ++i)
    if (eng::GameObject* marker = Marker(m_pUIButtonMap[i])) SetShown(eng::Ref<eng::GameObject>(marker), current == static_cast<int>(i) + 1);
}

void MapSelectViewController::Hide() {
  // A tap may have changed the map since the last drawing, so the frame is moved before the page
  // goes. Without a player model there is nothing to compare with.
  if (_playerVM) DrawMarkers();
  ViewController::Hide();
}

void MapSelectViewController::OnBackKey() {
  FlowNavigationHelper::Pop(this);
  ViewController::OnBackKey();
  if (_baseVC) _baseVC->MenuOpenCheck();
}

void MapSelectViewController::MapSelect_Event(int map) {
  if (map < 1 || map > kMaps) {
    eng::Log::Error(eng::LogCategory::Contents, "Map selection: there is no ground " + std::to_string(map));
    return;
  }
  // Covers a call that comes before the first Show.
  if (!_playerVM) _playerVM = BF_App::Ioc().GetInstance<PlayerViewModel>();
  if (!IsOpen(map)) {
    // "Popup_MapLocked": finish the tutorial to fish here.
    BaseFrame::BF_PopupManager::OpenNoticePopup(
        BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_MapLocked"));
    return;
  }
  PlayerViewModel& player = *_playerVM;
  player.PlayerBundle->GameSystemGroup.m_wContinuityFishing = 0;
  ZRPlatform::Instance().FBAppEvent_MapSelect(std::to_string(map));
  ZRPlatform::Instance().FBAppEvent_Contents("AdMob_MapSelect");
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::FULL, true);
  // Only a move to another ground resets the challenge and retry state and saves the id. Picking
  // the current ground skips this but still reloads the scene.
  if (map != player.GetMapID()) {
    player.SetFlagChallenge(false);
    player.SetChallengeCount(1);
    player.SetFlagRetry(false);
    player.SetMapID(map);
    player.SaveMapID();
  }
  if (player.IsSecretMode()) player.SetFlagRetry(false);
  player.SetFlagFightingCameraAni(true);
  // Started last, so the player's state is already set when the delayed step changes the scene.
  StartRoutine(ReloadLater(this));
}

bool MapSelectViewController::IsOpen(int map) const {
  // For map 0 this wraps to a huge index, but the range test below comes first and returns before
  // the index is used.
  const auto i = static_cast<std::size_t>(map - 1);
  if (map < 1 || map > kMaps || _playerVM->GetLevel() < m_RequiredLevel[i]) return false;
  // Ground 1 needs only its level; the others also need the finished tutorial, so before that
  // ground 2 stays closed at any level.
  return map == 1 || _playerVM->PlayerBundle->GameSystemGroup.m_flagTutorial;
}

void MapSelectViewController::AdMapSelect_Event() {
  if (auto* menu = FlowNavigationHelper::GetPopupViewController<MenuViewController>(BaseFrame::ePopupUi::Menu_Popup))
    menu->OnBackKey();
  // Secret mode is cleared only here, after the wait, because MapSelect_Event still reads it to
  // decide on the retry flag.
  _playerVM->IsSecretMode(false);
  FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, BaseFrame::ePageUi::InGame_Ui);
}
