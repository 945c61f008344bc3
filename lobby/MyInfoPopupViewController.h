#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "frame/views/ViewController.h"

class BaseUIViewController;
class PlayerViewModel;

namespace eng {
class Button;
class Text;
}  // namespace eng

// The my-info popup "MyInfo_Popup": level, experience, the fishing stats with what buffs add, the
// capsule counts and the equipped gear, read from the player model each time it is shown.
class MyInfoPopupViewController : public BaseFrame::ViewController {
 public:
  void OnBackKey() override;
  void Show() override;
  void Hide() override;

  eng::Ref<eng::Button> _backBtn;
  // Captions: template texts the code does not write.
  eng::Ref<eng::Text> _titleTxt, _levelTxt, _xpTxt, _attackTxt, _realSpeedTxt, _strikingDamageTxt, _lineTxt,
      _fishBlockTxt, _strikingTimeTxt, _BonusXpTxt, _BounsCoinTxt, _userRodNameTxt, _userRealNameTxt,
      _userLureNameTxt, _userLineNameTxt, _userBoatNameTxt;
  // Values, written at every show.
  eng::Ref<eng::Text> _levelValueTxt, _xpValueTxt, _attackValueTxt, _attackPlusValueTxt, _realSpeedValueTxt,
      _realSpeedPlusValueTxt, _strikingDamageValueTxt, _strikingDamagePlusValueTxt, _lineValueTxt, _linePlusValueTxt,
      _fishBlockValueTxt, _strikingTimeValueTxt, _BonusXpValueTxt, _BounsCoinValueTxt, _userRodTxt, _userRealTxt,
      _userLureTxt, _userLineTxt, _userBoatTxt;

 protected:
  void Start() override;

 private:
  void WriteValues() const;

  std::shared_ptr<BaseUIViewController> _baseVC;  // held as the game has always held it; not used
  std::shared_ptr<PlayerViewModel> _playerVM;
};
