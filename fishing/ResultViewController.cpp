/*
 * Runs the card of a landed fish: its buttons open the release, sell and add popups, and two info
 * sprites switch the reward panel between itemised figures and totals. Construct fetches the
 * collaborators and Start wires the touches to them. Reward texts come from the fight model
 * through RewardText, except in ResetRewardLines, which writes the numbers it is given. The three
 * OnClick handlers for a kept, released or sold fish all end in ToReady, which sends the state
 * machine on to the next cast.
 */
#include "fishing/ResultViewController.h"

#include "data/DataManager.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/services/Log.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/IFsmGetter.h"
#include "fishing/InGameFsm.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "fishing/SecretDrop.h"
#include "fishing/ViewChildren.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_App;
using BaseFrame::BF_PopupManager;

namespace {

constexpr eng::Vector2 kRewardItemisedSize{600, 114};
constexpr eng::Vector2 kRewardTotalSize{311, 114};

void SizeTo(const eng::Ref<eng::Image>& image, eng::Vector2 size) {
  if (eng::Image* shown = image.get())
    if (auto* rect = dynamic_cast<eng::RectTransform*>(shown->gameObject()->transform())) rect->sizeDelta = size;
}

void OnClick(const eng::Ref<eng::Button>& button, std::function<void()> action) {
  if (eng::Button* b = button.get()) b->onClick.AddListener(std::move(action));
}

// The info sprites take touches through a button on their object.
void OnClick(const eng::Ref<eng::Image>& image, std::function<void()> action) {
  if (eng::Image* shown = image.get()) OnClick(shown->gameObject()->GetComponent<eng::Button>(), std::move(action));
}

}  // namespace

void ResultViewController::Construct() {
  _sceneController = InGameSceneController::Resolve<InGameSceneController>();
  _mainVc = InGameSceneController::Resolve<InGameViewController>();
  // The raw pointer holds no ownership, so the getter has to outlive this view.
  _fsmGetter = BF_App::Ioc().GetInstance<IFsmGetter>().get();
  _playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  _fightVm = BF_App::Ioc().GetInstance<FightingViewModel>();
}

void ResultViewController::Start() {
  OnClick(_releaseBtn, [] { BF_PopupManager::OpenFishReleasePopup(); });
  OnClick(_sellBtn, [] { BF_PopupManager::OpenFishSellPopup(); });
  OnClick(_addBtn, [] { BF_PopupManager::OpenFishAddPopup(); });
  OnClick(m_pUISprite_Info1, [this] { RewardLeft(); });
  OnClick(m_pUISprite_Info2, [this] { RewardRight(); });
  OnClick(_randomAdsBtn, [this] { RandomAdsBtnAction(); });
}

void ResultViewController::Show() {
  ViewChildren::SetActive(*this, true);
  ViewController::Show();
  // The reel button sits on the page under the views and does nothing here; it would peek out
  // under the card. The reset for the next cast brings it back.
  if (InGameViewController* page = _mainVc.get()) {
    if (FightingViewController* fight = page->_fightingVc.get()) FightViewObjects::Show(fight->_RealButton, false);
  }
}

// Mirrors Show: the children go dark only after the base Hide, so both base calls run while they
// are active.
void ResultViewController::Hide() {
  ViewController::Hide();
  ViewChildren::SetActive(*this, false);
  DataManager::Instance().IsCatchFish(false);
}

void ResultViewController::Button_Release() { BF_PopupManager::OpenFishReleasePopup(); }
void ResultViewController::Button_Sell() { BF_PopupManager::OpenFishSellPopup(); }
void ResultViewController::Button_Add() { BF_PopupManager::OpenFishAddPopup(); }

void ResultViewController::RewardLeft() { ShowRewardLines(true); }
void ResultViewController::RewardRight() { ShowRewardLines(false); }

// The sprite left visible is the one that leads to the other view: itemised hides Info1 and shows
// Info2, totals the reverse. Each call sets the complete state, so repeating one changes nothing.
void ResultViewController::ShowRewardLines(bool itemised) {
  SizeTo(m_pUIRewardBG, itemised ? kRewardItemisedSize : kRewardTotalSize);
  SizeTo(m_pUIRewardBG2, itemised ? kRewardItemisedSize : kRewardTotalSize);
  FightViewObjects::Show(m_pUISprite_Info1, !itemised);
  FightViewObjects::Show(m_pUISprite_Info2, itemised);
  if (_fightVm) _fightVm->RewardText(itemised);
}

// An active Info2 is the sign that the itemised view is up. With the totals already showing, the
// method returns early and leaves the texts as they are, so nExp and nMoney are then unused.
void ResultViewController::ResetRewardLines(int nExp, int nMoney) {
  eng::Image* itemised = m_pUISprite_Info2.get();
  if (!itemised || !itemised->gameObject()->activeSelf()) return;
  FightViewObjects::Show(m_pUISprite_Info2, false);
  SizeTo(m_pUIRewardBG, kRewardTotalSize);
  SizeTo(m_pUIRewardBG2, kRewardTotalSize);
  if (eng::Text* exp = m_pUILabelExpValue.get()) exp->text = std::to_string(nExp);
  if (eng::Text* coins = m_pUILabelCoinValue.get()) coins->text = std::to_string(nMoney);
  FightViewObjects::Show(m_pUISprite_Info1, true);
}

// Without a network the notice is the only effect: the return comes before both flags are set, so
// no reward is marked as requested and the button stays.
void ResultViewController::RandomAdsBtnAction() {
  if (!eng::Device::Reachability().IsReachable()) {
    BF_PopupManager::OpenNoticePopup(BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_9"));
    return;
  }
  eng::Log::Info(eng::LogCategory::Service, "Analytics screen ADMcoin_Click");
  DataManager::isAdRandomMcoin = true;
  if (_fightVm) _fightVm->m_flagRandomAds = true;
  // The random M-coin button closes as its tween would play backwards.
  FightViewObjects::Scale(m_pRandomMcion, {0, 0, 0});
}

// The flag is inverted on its way to the buttons: true locks them, false frees them. _shareBtn is
// not part of the group.
void ResultViewController::DelayButtonGroup(bool value) {
  for (const auto& button : {_releaseBtn, _sellBtn, _addBtn, _randomAdsBtn})
    if (eng::Button* b = button.get()) b->SetInteractable(!value);
}

void ResultViewController::OnClickContain() { ToReady(); }
void ResultViewController::OnClickRelease() { ToReady(); }
void ResultViewController::OnClickSell() { ToReady(); }

// With no getter or no machine the state stays unchanged.
void ResultViewController::ToReady() {
  if (InGameFsm* fsm = _fsmGetter ? _fsmGetter->GetFsm() : nullptr) fsm->ChangeState(InGameState::Ready);
}

void ResultViewController::Drop_item() {
  if (_fightVm) SecretDrop::Touch(*_fightVm);
}
