/*
 * Fills the my-info popup from the player model. Show takes the PlayerViewModel from the container
 * on first use, keeps it, and then writes its ready-made texts into the labels that
 * MyInfoPopupLayout created. The values are a snapshot: nothing here updates them until the next
 * Show. Start ties the back button to the same handler as the back key.
 */
#include "lobby/MyInfoPopupViewController.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/BaseUIViewController.h"
#include "model/PlayerViewModel.h"

namespace {

// A label that was not set is skipped, so a screen lacking one still shows the rest.
void Write(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void MyInfoPopupViewController::Start() {
  if (_backBtn) _backBtn->onClick.AddListener([this] { OnBackKey(); });
}

void MyInfoPopupViewController::Show() {
  ViewController::Show();
  eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
  if (!_baseVC && ioc.IsRegistered<BaseUIViewController>()) _baseVC = ioc.GetInstance<BaseUIViewController>();
  // WriteValues dereferences _playerVM, so the model has to be in the container by the first show;
  // later shows reuse the same object.
  if (!_playerVM) _playerVM = ioc.GetInstance<PlayerViewModel>();
  WriteValues();
}

void MyInfoPopupViewController::Hide() { ViewController::Hide(); }

void MyInfoPopupViewController::OnBackKey() {
  BaseFrame::FlowNavigationHelper::Pop(this);
  ViewController::OnBackKey();
}

void MyInfoPopupViewController::WriteValues() const {
  const PlayerViewModel& player = *_playerVM;
  Write(_levelValueTxt, player.GetLevelText());
  Write(_xpValueTxt, player.GetXpText());
  Write(_attackValueTxt, player.GetAttackValueText());
  Write(_attackPlusValueTxt, player.GetAttackBuffValueText());
  Write(_realSpeedValueTxt, player.GetReelSpeedValueText());
  Write(_realSpeedPlusValueTxt, player.GetReelSpeedBuffValueText());
  Write(_strikingDamageValueTxt, player.GetStrikingDamageValueText());
  Write(_strikingDamagePlusValueTxt, player.GetStrikingDamageBuffValueText());
  Write(_lineValueTxt, player.GetLineValueText());
  Write(_linePlusValueTxt, player.GetLineBuffValueText());
  Write(_fishBlockValueTxt, player.GetFishBlockText());
  // These three rows are fed by the capsule getters, unlike the stats above them.
  Write(_strikingTimeValueTxt, player.GetCapsuleSTimeText());
  Write(_BonusXpValueTxt, player.GetCapsuleXPText());
  Write(_BounsCoinValueTxt, player.GetCapsuleCoinText());
  Write(_userRodTxt, player.GetRodName());
  Write(_userRealTxt, player.GetReelName());
  Write(_userLureTxt, player.GetLureName());
  Write(_userLineTxt, player.GetLineName());
  Write(_userBoatTxt, player.GetBoatName());
}
