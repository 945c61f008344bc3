/*
 * Passes the fight view's input to the fight model and the page's state machine, and puts the
 * view's objects into their starting state. Awake and Construct both fetch the model; Construct
 * also links the page and starts the model's set-up. The reel handlers set one flag on the model,
 * and the fail card's buttons call it directly.
 */
#include "fishing/FightingViewController.h"

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewModel.h"
#include "fishing/IFsmGetter.h"
#include "fishing/InGameFsm.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "fishing/ViewChildren.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_App;

void FightingViewController::Awake() {
  ViewController::Awake();
  _fightingVm = BF_App::Ioc().GetInstance<FightingViewModel>();
  m_pStrikeBuffLightObject = kStrikeBuffLightTemplate;
}

void FightingViewController::Construct(IFsmGetter* fsm) {
  _fsmGetter = fsm;
  _mainVc = InGameSceneController::Resolve<InGameViewController>();
  _fightingVm = BF_App::Ioc().GetInstance<FightingViewModel>();
  _playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  std::shared_ptr<PlayerBundleV1> bundle = DataManager::Instance().GetPlayerBundle();
  // Points at the group inside the bundle but shares ownership of the whole bundle, so the group
  // stays valid while this view holds it.
  _gameSystem = std::shared_ptr<GameSystemGroupBundle>(bundle, &bundle->GameSystemGroup);
  // Setting copies the page's view references, so the page must already hold this view when
  // Construct runs.
  _fightingVm->Setting(*fsm);
}

void FightingViewController::Show() {
  ViewChildren::SetActive(*this, true);
  ViewController::Show();
  // Undoes part of the activation above: the buff icons, fish icon, danger effect and strike
  // banner start hidden.
  FightViewObjects::Show(m_pSpecialBuff_Icon, false);
  for (const auto& hidden : {m_pStkBuff_Icon, m_pXpBuff_Icon, m_pCoinBuff_Icon, m_pAdBuff_Icon, m_pAdTurtleBuff_Icon,
                             m_pFishIcon, m_pDangerEffect, m_pStrike})
    FightViewObjects::Show(hidden, false);
  FightViewObjects::Show(m_pUILabelStrikingBuff, false);
  if (eng::Text* label = m_pUILabelMaxDistance.get(); label && _playerVm) label->text = _playerVm->GetLineValueText();
}

void FightingViewController::Hide() {
  ViewController::Hide();
  ViewChildren::SetActive(*this, false);
}

void FightingViewController::OnRealButtonDown() {
  if (_fightingVm) _fightingVm->m_flagCheckButtonReel = true;
}

void FightingViewController::OnRealButtonUp() {
  if (_fightingVm) _fightingVm->m_flagCheckButtonReel = false;
}

void FightingViewController::DoStartCasting() {
  // Before the page or its state machine exists this does nothing.
  if (InGameFsm* fsm = _fsmGetter ? _fsmGetter->GetFsm() : nullptr) fsm->ChangeState(InGameState::Casting);
}

void FightingViewController::OnButtonRetry() {
  if (_fightingVm) _fightingVm->OnButtonRetry();
}

void FightingViewController::OnButtonGiveUp() {
  if (_fightingVm) _fightingVm->OnButtonGiveUp();
}

void FightingViewController::ADFail(int /*nValue*/) {
  BaseFrame::BF_PopupManager::OpenNoticePopup(BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_56"));
}
