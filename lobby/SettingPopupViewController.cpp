#include "lobby/SettingPopupViewController.h"

#include "data/DataManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/pool/BF_PoolManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "model/PlayerViewModel.h"
#include "platform/GDPRManager.h"

using BaseFrame::BF_Sound;
using BaseFrame::eSound;

namespace {

void Bind(const eng::Ref<eng::Button>& button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

void SettingPopupViewController::Start() {
  Bind(_vibrationOnBtn, [this] { VibrationOnBtnAction(); });
  Bind(_vibrationOffBtn, [this] { VibrationOffBtnAction(); });
  Bind(_soundOnBtn, [this] { SoundOnBtnAction(); });
  Bind(_soundOffBtn, [this] { SoundOffBtnAction(); });
  Bind(_unitCmBtn, [this] { UnitCmBtnAction(); });
  Bind(_unitFtBtn, [this] { UnitFtBtnAction(); });
  Bind(_okBtn, [this] { OnBackKey(); });
  Bind(_gdprBtn, [this] { OpenGDPR(); });
}

void SettingPopupViewController::Show() {
  ViewController::Show();
  if (!_playerVM) _playerVM = BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>();
  if (!_fightVM) _fightVM = BaseFrame::BF_App::Ioc().GetInstance<FightingViewModel>();
  // Only a player of the consent region who has agreed can go back to it.
  if (_gdpr) _gdpr->SetActive(GDPRManager::m_bAgree && GDPRManager::m_bEU);
  VibrationOnOff(_playerVM->GetVibration());
  SoundOnOff(BF_Sound::Instance().LoadSoundOnOff());
  UnitChange(_playerVM->GetUSAUnit());
}

void SettingPopupViewController::Hide() { ViewController::Hide(); }

void SettingPopupViewController::OnBackKey() {
  if (GDPRManager::m_OnGdpr) return;
  ViewController::OnBackKey();
  BaseFrame::FlowNavigationHelper::Pop(this);
}

void SettingPopupViewController::VibrationOnBtnAction() {
  VibrationOnOff(true);
  BaseFrame::BF_Vibration::Fail();  // the player feels what was switched on
}

void SettingPopupViewController::VibrationOffBtnAction() {
  VibrationOnOff(false);
  BaseFrame::BF_Vibration::Cancel();
}

void SettingPopupViewController::SoundOnBtnAction() { SoundOnOff(true); }

void SettingPopupViewController::SoundOffBtnAction() { SoundOnOff(false); }

void SettingPopupViewController::UnitCmBtnAction() {
  UnitChange(false);
  ShowMaxDistance();
}

void SettingPopupViewController::UnitFtBtnAction() {
  UnitChange(true);
  ShowMaxDistance();
}

void SettingPopupViewController::VibrationOnOff(bool value) {
  _playerVM->SetVibration(value);
  _playerVM->SaveVibration();
  if (!value && Active()) BaseFrame::BF_Vibration::Cancel();
  if (value) return Mark(_vibrationOnImg, _vibrationOnTxt, _vibrationOffImg, _vibrationOffTxt);
  Mark(_vibrationOffImg, _vibrationOffTxt, _vibrationOnImg, _vibrationOnTxt);
}

void SettingPopupViewController::SoundOnOff(bool value) {
  BF_Sound& sound = BF_Sound::Instance();
  sound.SaveBGMOnOff(value);
  sound.SaveEffectOnOff(value);
  sound.SaveSoundOnOff(value);  // last: it mutes or unmutes the buses by the two above
  if (!value) return Mark(_soundOffImg, _soundOffTxt, _soundOnImg, _soundOnTxt);
  Mark(_soundOnImg, _soundOnTxt, _soundOffImg, _soundOffTxt);
  if (Active()) sound.PlayEffect(eSound::FX_UI_Button);
}

void SettingPopupViewController::UnitChange(bool value) {
  _playerVM->SetUSAUnit(value);
  _playerVM->SaveUnit();
  if (value) return Mark(_unitFtImg, _unitFtTxt, _unitCmImg, _unitCmTxt);
  Mark(_unitCmImg, _unitCmTxt, _unitFtImg, _unitFtTxt);
}

void SettingPopupViewController::OpenGDPR() {
  DataManager::isplay = true;
  GDPRManager::m_OnGdpr = true;
  // Through the navigator: its screens outlive a plain scene load and would draw over the consent
  // page, and its single change sends every one of them back to the pool once the scene is in.
  // The top bar is in no history, so it goes here; the game scene brings it back on return.
  BaseFrame::FlowNavigation& navigator = BaseFrame::FlowNavigationHelper::Navigator();
  eng::RectTransform* topBar = navigator.GetBaseUiGroup();
  if (topBar && topBar->childCount() > 0) BaseFrame::BF_PoolManager::Instance().DespawnUi(topBar->GetChild(0));
  // The menu or a guide that stopped game time goes with them; the consent page fades in on it.
  eng::Time::SetTimeScale(1);
  BaseFrame::FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_00_GDPR, BaseFrame::ePageUi::Null);
}

void SettingPopupViewController::Mark(const eng::Ref<eng::Image>& chosenImg, const eng::Ref<eng::Text>& chosenTxt,
                                      const eng::Ref<eng::Image>& otherImg, const eng::Ref<eng::Text>& otherTxt) const {
  if (chosenImg) chosenImg->color = _onColor;
  if (otherImg) otherImg->color = _offColor;
  if (chosenTxt) chosenTxt->color = _onTextColor;
  if (otherTxt) otherTxt->color = _offTextColor;
}

// The fishing page's longest cast follows the unit at once.
void SettingPopupViewController::ShowMaxDistance() const {
  FightingViewController* fighting = eng::GameObject::FindFirst<FightingViewController>();
  if (fighting && fighting->m_pUILabelMaxDistance) fighting->m_pUILabelMaxDistance->text = _playerVM->GetLineValueText();
}
