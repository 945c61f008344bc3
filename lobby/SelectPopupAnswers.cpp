/*
 * Carries out the answers to two questions by changing the shared player and fight models and then
 * handing over to navigation or the platform services. Leaving the fishing needs both models and
 * refuses to start without them; the account answers cope with a missing one. In each answer the
 * models are updated around one large step: a scene change, a load or a sign-out.
 */
#include "lobby/SelectPopupAnswers.h"

#include <optional>
#include <stdexcept>

#include "data/bundle/PlayerBundleV1.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/games/GamesService.h"
#include "engine/services/Log.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameViewController.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/MenuViewController.h"
#include "model/PlayerViewModel.h"
#include "platform/ADMOB_TYPE.h"
#include "platform/AD_TYPE.h"
#include "platform/ZRADCombine.h"
#include "platform/ZRADs.h"
#include "platform/ZRPlatform.h"

using BaseFrame::BF_PopupManager;
using BaseFrame::FlowNavigationHelper;

void SelectPopupAnswers::LeaveFishing() {
  const auto& player = BF_PopupManager::playerVm();
  const auto& fight = BF_PopupManager::fightVm();
  // Checked before anything is touched, so a failure leaves no half-ended cast behind.
  if (!player || !fight) throw std::logic_error("SelectPopupAnswers: BF_PopupManager::Init has not run");
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::BAND, false);
  player->IsSecretMode(false);
  if (auto* menu = FlowNavigationHelper::GetPopupViewController<MenuViewController>(BaseFrame::ePopupUi::Menu_Popup))
    menu->OnBackKey();
  fight->m_nPhase = 0;
  const BaseFrame::ePageUi page = MenuViewController::PageOf(fight->uiBaseChangeSceneNumber);
  // The new scene's load pops every screen of the history, this question included.
  if (page != BaseFrame::ePageUi::Null) FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, page);
  // These resets are not tied to the page: they follow even when the number maps to Null and no
  // scene change is asked for.
  player->SetFlagChallenge(false);
  player->SetFlagSpecialFish(false);
  player->SetChallengeCount(1);
  if (BaseFrame::BF_App::Ioc().IsRegistered<InGameViewController>())
    FightViewObjects::Show(BaseFrame::BF_App::Ioc().GetInstance<InGameViewController>()->m_pPauseButton, false);
}

void SelectPopupAnswers::AcceptAccountSwitch() {
  const auto& player = BF_PopupManager::playerVm();
  // Cleared before the account is checked, so the early return below leaves it cleared as well.
  if (const auto& fight = BF_PopupManager::fightVm()) fight->uiBaseSyncSave = false;
  // Asked again here because the player may have signed out while the question was open.
  const std::optional<eng::GamesAccount> account = eng::GamesService::Get().CurrentUser();
  if (!account || !player) {
    eng::Log::Warning(eng::LogCategory::Service, "Account switch: nobody is signed in any more; nothing changes");
    return;
  }
  SecurityPlayerPrefs::UserID = account->id;
  SecurityPlayerPrefs::UserName = account->displayName;
  player->SaveUserID();
  // Comes last so that the load starts with the new account's id and name already in place.
  ZRPlatform::Instance().AutoLoad();
}

void SelectPopupAnswers::DeclineAccountSwitch() {
  // Without a player model only this flag is skipped; the sign-out still happens.
  if (const auto& player = BF_PopupManager::playerVm()) player->PlayerBundle->GameSystemGroup.m_isoneCheck = false;
  ZRPlatform::Instance().SignOut();
}
